// The named events. Those with a category, an action and a label go straight to Reg::PlatformAPI.
#pragma once

#include "frame/prelude.h"
#include "story/rules/story.h"

namespace brisvane {

struct FirebaseAnalyticsUtil {
  static void SendEvent(const std::string& eventName, const std::string& json);
  // Sends the level and the balance, and `additional` if any, while the host wants such events.
  static void recordUserBehavior(const std::string& eventName, const std::string& additional = {});
  // The host reports purchases itself.
  static void LogPurchase(std::string_view /*eventName*/, int /*coins*/, std::string_view /*from*/,
                          std::string_view /*additional*/) {}

  // "12@340": the story level and the balance.
  static std::string LevelAndBalance();
};

struct UserBehaviorUtil {
  // Sent only while Reg::isRecordUserBehavior is on.
  static void TrackUserBehavior(const std::string& pageName, const std::string& clickName, bool addlevelInfo);
  // Always sent.
  static void TrackUserBehavior(const std::string& pageName, const std::string& clickName,
                                const std::string& levelInfo);
  // Keeps a literal from being taken for the flag.
  static void TrackUserBehavior(const std::string& pageName, const std::string& clickName,
                                const char* levelInfo) {
    TrackUserBehavior(pageName, clickName, std::string(levelInfo));
  }
};

struct PageName {
  static constexpr const char* PAGE_MERGE = "merge";
  static constexpr const char* PAGE_GAME = "game";
  static constexpr const char* PAGE_SIDE_STORY = "side_story";
  static constexpr const char* PAGE_CHALLENGE = "challenge";
  static constexpr const char* PAGE_CROSS = "cross";
  static constexpr const char* PAGE_LEVEL_CLEAR = "level_clear";
  static constexpr const char* PAGE_SETTING = "setting";
  static constexpr const char* PAGE_LUCKY_SPIN = "lucky_spin";
  static constexpr const char* PAGE_QUIT_DIALOG = "quit_dialog";
  static constexpr const char* PAGE_RATE_DIALOG = "rate_dialog";
  static constexpr const char* PAGE_HOME = "home";
  static constexpr const char* PAGE_GUIDE = "guide";
  static constexpr const char* PAGE_NOT_ENOUGH_DIAMOND = "not_enough_diamond";
  static constexpr const char* PAGE_FEEDBACK = "feedback";

  static std::string GetPageNameByStory(Story story);
};

struct AnalyticHelper {
  static void LogSkuClick(std::string_view /*sku*/, float /*price*/, int /*coins*/,
                          std::string_view /*from*/) {}
};

}  // namespace brisvane
