#pragma once

#include "frame/host/host.h"
#include "frame/prelude.h"
#include "host/desktop/analytics_file.h"
#include "host/desktop/state_file.h"

namespace brisvane {

// Stands in for the Android application. No two of its classes share a method name, so one table serves
// them all; a method that is not in it does nothing, and the caller takes its fallback.
class DesktopHost final : public HostConnection {
 public:
  DesktopHost(Json settings, const std::string& folder);

  bool HasClass(const std::string&) override { return true; }
  Json Call(const std::string& className, const std::string& method, const HostArguments& arguments,
            HostResult result) override;

 private:
  // These take the arguments as an array, so that a missing one reads as null.
  using Query = std::function<Json(const Json& arguments)>;
  void Answer(const char* method, Query query) { methods.emplace(method, std::move(query)); }
  void Always(const char* method, Json value);
  void Perform(const char* method, std::function<void(const Json& arguments)> command);

  void ServeConfiguration();
  void ServeApi();
  void ServeAnalytics();
  void ServePhone();

  void ServeStore();
  void Buy(const std::string& sku);
  void VerifyGiftCode(const std::string& typed);
  int RedeemGiftCode(const std::string& code);

  void ServeAds();
  bool HasAds(int viewId) const;
  void LoadAd(int viewId);
  void ShowAd(int viewId);
  Json Offers() const;
  void OpenLink(const std::string& link);

  const Json settings;
  StateFile state;
  AnalyticsFile analytics;
  std::set<int> loadedAds;
  std::map<std::string, Query> methods;
};

}  // namespace brisvane
