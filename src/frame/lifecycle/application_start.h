#pragma once

#include "engine/net/url.h"
#include "frame/base/singleton.h"
#include "frame/prelude.h"

namespace brisvane {

// Reads the link that launched the app, uploads the progress on pause and takes the server's time.
class ApplicationStart : public MonoSingleton<ApplicationStart> {
 public:
  // Each key once, in the order of its first occurrence. Nothing when the link has no query.
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  using Parameters = std::optional<Pairs>;

  // The link's host part, as written, is its command: "brisvane://giftcode?code=AB12".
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
  // The value of a key, or null.
  static const std::string* FindParameter(const Parameters& parameters, std::string_view key);

 protected:
  void Created() override;
  void AppPaused(bool paused) override;

 private:
  bool hasChecked = false;
};

}  // namespace brisvane
