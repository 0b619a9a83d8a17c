#pragma once

#include "engine/net/url.h"
#include "frame/base/singleton.h"
#include "frame/prelude.h"

namespace brisvane {

// Reads the link that launched the app, uploads the progress on pause and takes the server's time.
class ApplicationStart : public MonoSingleton<ApplicationStart> {
 public:
  // Nothing when the link has no query.
  using Parameters = std::optional<std::map<std::string, std::string>>;

  // The link's host part is its command: "brisvane://giftcode?code=AB12".
  Signal<const std::string&, const Parameters&> InterAppAction;
  // The last link, for those who start to listen later.
  std::string OpenCommand;
  Parameters OpenParameters;

  // Reads and announces the launch link, once a run.
  void TryCheck();
  static std::string GetLaunchUrl();
  void HandleOpenURL(const std::string& url);
  bool ParseOpenUrl(const std::string& url);
  // Nothing is unescaped; the values of a repeated key are joined with ",".
  static Parameters ParseQueryParameters(const Url& address);

 protected:
  void Created() override;
  void AppPaused(bool paused) override;

 private:
  bool hasChecked = false;
};

}  // namespace brisvane
