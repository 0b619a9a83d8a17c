/*
 * Builds the JSON of user-behaviour events and passes it through SendEvent to the platform's
 * Firebase reporting. The entry points differ in their gate: recordUserBehavior asks the platform,
 * the flag overload of TrackUserBehavior asks Reg, and the text overload has none. Both overloads
 * share SendClick for the layout of a click.
 */
#include "commerce/rules/analytics.h"

#include "frame/reg.h"
#include "story/rules/currency_manager.h"
#include "story/rules/game_data.h"

namespace brisvane {
namespace {

// Without a value the "level_info" key is left out; an empty string is a value and is sent.
void SendClick(const std::string& pageName, const std::string& clickName,
               std::optional<std::string> levelInfo) {
  Json json = Json::Object({{"page", pageName}, {"click_name", clickName}});
  if (levelInfo) json.Set("level_info", *levelInfo);
  FirebaseAnalyticsUtil::SendEvent("user_behavior", json.Dump());
}

}  // namespace

void FirebaseAnalyticsUtil::SendEvent(const std::string& eventName, const std::string& json) {
  Reg::PlatformAPI->ReportEventByFireBase(eventName, json);
}

void FirebaseAnalyticsUtil::recordUserBehavior(const std::string& eventName, const std::string& additional) {
  if (!Reg::PlatformAPI->IsUserBehaviorLogEnable()) return;
  Json json = Json::Object({{"info", LevelAndBalance()}});
  // An empty text leaves the "ext" key out instead of sending it blank.
  if (!additional.empty()) json.Set("ext", additional);
  SendEvent(eventName, json.Dump());
}

std::string FirebaseAnalyticsUtil::LevelAndBalance() {
  return fmt::format("{}@{}", GameData::CurrentLevel, CurrencyManager::DiamondCount());
}

void UserBehaviorUtil::TrackUserBehavior(const std::string& pageName, const std::string& clickName,
                                         bool addlevelInfo) {
  if (!Reg::isRecordUserBehavior) return;
  SendClick(pageName, clickName,
            addlevelInfo ? std::optional(GameData::GetLevelName(GameData::CurrentLevel)) : std::nullopt);
}

void UserBehaviorUtil::TrackUserBehavior(const std::string& pageName, const std::string& clickName,
                                         const std::string& levelInfo) {
  SendClick(pageName, clickName, levelInfo);
}

std::string PageName::GetPageNameByStory(Story story) {
  switch (story) {
    case Story::stickman: return PAGE_GAME;
    case Story::uniform: return PAGE_SIDE_STORY;
    case Story::challenge: return PAGE_CHALLENGE;
    case Story::cross: return PAGE_CROSS;
    // A story not named above gives an empty page name. Because of this default, the compiler's
    // switch warning will not point out a newly added Story.
    default: return {};
  }
}

}  // namespace brisvane
