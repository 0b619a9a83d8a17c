/*
 * Connects rewarded video placements to the event bus and finds them by name. Setup gives seven
 * placements their callbacks, each of which posts one event type; TryLookVideo then starts a
 * video, and its outcome reaches the listeners through those callbacks. Setup therefore has to run
 * before a result is expected, and Destroy cuts the link again.
 */
#include "commerce/rules/video_controller.h"

#include "frame/reg.h"

namespace brisvane {
namespace {

using Ad = AppHintRewardAd;

Action Poster(AppEventType type) {
  // The event type is captured by value, because the action is kept in the placement long after
  // Init has returned.
  return [type] { Reg::EventDispatcher.DispatchEvent(type); };
}

}  // namespace

void VideoController::Setup() {
  using enum AppEventType;
  Init(Ad::FreeHint, FreeHintLoaded, FreeHintRewarded, FreeHintClosed, FreeHintClicked);
  Init(Ad::LevelClear, LevelClearLoaded, LevelClearRewarded, LevelClearClosed, LevelClearClicked);
  Init(Ad::ChapterClear, ChapterClearLoaded, ChapterClearRewarded, ChapterClearClosed, ChapterClearClicked);
  Init(Ad::LuckySpin, LuckySpinLoaded, LuckySpinRewarded, LuckySpinClosed, LuckySpinClicked);
  Init(Ad::ShopAd, ShopAdLoaded, ShopAdRewarded, ShopAdClosed, ShopAdClicked);
  Init(Ad::ObjectUpgrade, ObjectUpgradeLoaded, ObjectUpgradeRewarded, ObjectUpgradeClosed,
       ObjectUpgradeClicked);
  Init(Ad::ShopCloseFreeCoins, ShopCloseFreeCoinsLoaded, ShopCloseFreeCoinsRewarded, ShopCloseFreeCoinsClosed,
       ShopCloseFreeCoinsClicked);
}

void VideoController::Init(AppHintRewardAd& obj, AppEventType loaded, AppEventType rewarded,
                           AppEventType closed, AppEventType clicked) {
  // These are assignments, so a second Setup replaces the callbacks and does not post an event
  // twice.
  obj.OnVideoLoaded = Poster(loaded);
  obj.OnVideoRewarded = Poster(rewarded);
  obj.OnVideoClosed = Poster(closed);
  obj.OnVideoClicked = Poster(clicked);
}

void VideoController::Destroy(AppHintRewardAd& obj) {
  obj.OnVideoLoaded = obj.OnVideoRewarded = obj.OnVideoClosed = obj.OnVideoClicked = nullptr;
}

void VideoController::DestroyAll() {
  for (Ad* placement : Ad::All()) Destroy(*placement);
}

AppHintRewardAd* VideoController::GetVideoInstance(std::string_view sou) {
  // Built on the first call and kept. The keys are the constants' text and not their identifiers:
  // "free_coins" finds FreeHint, while "freehint" finds nothing. The pointers refer to the shared
  // placements, so callers must not delete them.
  static const std::map<std::string_view, Ad*> placements{{freehint, &Ad::FreeHint},
                                                          {levelClear, &Ad::LevelClear},
                                                          {chapterClear, &Ad::ChapterClear},
                                                          {luckyspin, &Ad::LuckySpin},
                                                          {shopad, &Ad::ShopAd},
                                                          {objectUpgrade, &Ad::ObjectUpgrade},
                                                          {shopCloseFreeCoins, &Ad::ShopCloseFreeCoins},
                                                          {luckySpinNotify, &Ad::LuckySpinNotifyAd},
                                                          {welback, &Ad::WelBack}};
  return placements.contains(sou) ? placements.at(sou) : nullptr;
}

bool VideoController::IsLoaded(std::string_view sou) {
  const Ad* placement = GetVideoInstance(sou);
  return placement && placement->IsLoadedWhenShow();
}

bool VideoController::TryLookVideo(std::string_view sou) {
  if (!IsLoaded(sou)) return false;
  // IsLoaded is false for an unknown name, so the pointer cannot be null here. The true that
  // follows means the video was started, not that it was watched; a reward has to be paid on the
  // rewarded event.
  GetVideoInstance(sou)->ShowAd();
  return true;
}

}  // namespace brisvane
