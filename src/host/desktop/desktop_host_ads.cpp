// Ads and the cross-promotion.
#include "commerce/rules/android_ad_bridge.h"
#include "commerce/rules/app_hint_reward_ad.h"
#include "commerce/rules/app_interstial_ad.h"
#include "engine/net/network.h"
#include "frame/reg.h"
#include "host/desktop/desktop_host.h"
#include "host/desktop/host_sheet.h"

namespace brisvane {
namespace {

// Both ends belong to the range of views that can have an ad.
constexpr int kFirstView = 1;
constexpr int kLastView = 8;

void Tell(const char* method, std::string text = {}) {
  Host::Send(AndroidAdBridge::kReceiverName, method, std::move(text));
}
// The receiver gets its argument as text, so view 3 is sent as "3".
void Tell(const char* method, int viewId) { Tell(method, std::to_string(viewId)); }

}  // namespace

void DesktopHost::ServeAds() {
  // The game never asks for the shop's video to be loaded.
  loadedAds.insert(AppHintRewardAd::ShopAd.ViewId);

  // Availability is checked again on each query. A lost connection hides a loaded ad without
  // forgetting it, and the ad is back with the connection.
  const Query isLoaded = [this](const Json& view) {
    return HasAds(view.At(0).AsInt()) && loadedAds.contains(view.At(0).AsInt());
  };
  Answer("isAdLoaded", isLoaded);
  Answer("isAdLoadedWhenShow", isLoaded);
  Always("isLoadAdOnVideoClose", true);
  Perform("loadAd", [this](const Json& view) { LoadAd(view.At(0).AsInt()); });
  Perform("showAd", [this](const Json& view) { ShowAd(view.At(0).AsInt()); });

  // The offers are put together once, during construction, so Reg::Domain has to be set before the
  // host is made.
  Always("getTransferFlowAds", Json::Object({{"offers", Offers()}}).Dump());
  Answer("isAppInstalled",
         [this](const Json& package) { return state["installed"][package.At(0).AsString()]; });
  Answer("openInMarketWithUrl", [this](const Json& link) {
    OpenLink(link.At(0).AsString());
    return true;
  });
}

bool DesktopHost::HasAds(int viewId) const {
  return viewId >= kFirstView && viewId <= kLastView && settings["adsAvailable"].AsBool() &&
         Network::IsReachable();
}

void DesktopHost::LoadAd(int viewId) {
  // Without a connection the request stands, and the ad is there once the connection is.
  loadedAds.insert(viewId);
  Tell(HasAds(viewId) ? "OnAdLoaded" : "OnAdFailure", viewId);
}

void DesktopHost::ShowAd(int viewId) {
  // The order matters: HasAds comes first, so that a failed attempt offline does not use up the
  // loaded ad. Otherwise erase takes it, and showing view 3 twice needs two loads.
  if (!HasAds(viewId) || !loadedAds.erase(viewId)) return Tell("OnAdFailure", viewId);
  const bool rewards = viewId != AppInterstialAd::kViewId;
  Tell("OnVideoShown");
  HostSheet::Show("AdPlacard", [viewId, rewards](bool watched) {
    // The reward is told before the closing, and a sheet left early skips it but still reports
    // both closings.
    if (watched && rewards) Tell("OnAdRewarded", viewId);
    Tell("OnAdClosed", viewId);
    Tell("OnVideoClosed");
  }).With("Terms", rewards ? "Watch to the end for your reward." : "The story goes on in a moment.");
}

Json DesktopHost::Offers() const {
  Json offers = Json::Array();
  // The offer is a copy, so the settings keep their short addresses.
  for (Json offer : settings["offers"].Items()) {
    for (const char* key : {"iconUrl", "img", "video"}) {
      const std::string address = offer[key].AsString();
      // A relative "media/a.png" gets the domain in front; any other address stays as it is.
      if (address.starts_with("media/")) offer.Set(key, Reg::Domain + address);
    }
    offers.Add(std::move(offer));
  }
  return offers;
}

void DesktopHost::OpenLink(const std::string& link) {
  const auto& offers = settings["offers"].Items();
  const auto offer =
      std::ranges::find(offers, link, [](const Json& each) { return each["link"].AsString(); });
  // A link that belongs to no offer installs nothing and only shows the notice.
  if (offer == offers.end()) return ShowHostNotice("On a phone, the browser would now open " + link);
  const std::string package = (*offer)["pkg"].AsString();
  ShowHostNotice(fmt::format("On a phone, the store would now open. {} counts as installed.",
                             (*offer)["title"].AsString()));
  // The game hears of the new package only once it is saved, so that a later isAppInstalled
  // agrees.
  if (state.Set("installed", package, true)) Tell("OnNewPkgInstalled", package);
}

}  // namespace brisvane
