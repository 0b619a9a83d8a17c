/*
 * Checks which analytics events reach the host, and how often, as levels, videos, ratings and
 * logins pass their thresholds. A test fills the thresholds map, the fixture's handler answers the
 * host lookups from it, the rule is called, and Sent() takes the calls logged by the host for
 * comparison. Since taking empties the log, an expectation sees just what was sent after the
 * previous one, so the order of the blocks inside a test matters.
 */
#include "commerce/rules/analytics.h"

#include "commerce/rules/remote_analytics.h"
#include "story/rules/game_data.h"
#include "support/rules_test.h"

namespace brisvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AnalyticsTest : public RulesTest {
 protected:
  AnalyticsTest() {
    GameData::CurrentLevel = 12;
    host->answers["isKeyEnable"] = true;
    // A key that is not in the map reads as 9999, above any count reached here, so a milestone
    // that a test leaves out cannot fire.
    host->handlers["getValueByKey"] = [this](const HostArguments& arguments) {
      const std::string key = arguments.at(0).AsString();
      return Json(thresholds.contains(key) ? thresholds[key] : 9999);
    };
  }

  // The names of the events sent since the last time, with the parameters of named ones if asked.
  static std::vector<std::string> Sent(bool withJson = false) {
    std::vector<std::string> events;
    for (const Json& call : Host::TakeCalls()) {
      const std::string method = call.At(0).AsString();
      // Calls of other methods are skipped here, but they too are gone from the log afterwards.
      if (method != "sendEvent" && method != "logEvent") continue;
      events.push_back(call.At(1).AsString() + (withJson ? call.At(2).AsString() : ""));
    }
    return events;
  }

  std::map<std::string, int> thresholds;
};

TEST_F(AnalyticsTest, BehaviourEventsObeyTheirSwitches) {
  FirebaseAnalyticsUtil::recordUserBehavior("Play_ok");
  UserBehaviorUtil::TrackUserBehavior("game", "shuffle", true);
  EXPECT_THAT(Sent(), IsEmpty());

  host->answers["isUserBehaviorLogEnable"] = true;
  FirebaseAnalyticsUtil::recordUserBehavior("Play_ok");
  // The quote in the extra text must arrive escaped. The 12 in the expected info is the fixture's
  // CurrentLevel.
  FirebaseAnalyticsUtil::recordUserBehavior("Play_ok", "a\"b");
  UserBehaviorUtil::TrackUserBehavior("home", "click_play", "");
  EXPECT_THAT(Sent(true),
              ElementsAre(R"(Play_ok{"info":"12@60"})", R"(Play_ok{"info":"12@60","ext":"a\"b"})",
                          R"(user_behavior{"page":"home","click_name":"click_play","level_info":""})"));
}

TEST_F(AnalyticsTest, EachModeHasItsPage) {
  const std::pair<Story, const char*> pages[] = {{Story::stickman, "game"},
                                                 {Story::uniform, "side_story"},
                                                 {Story::challenge, "challenge"},
                                                 {Story::cross, "cross"},
                                                 {Story::nothing, ""}};
  for (const auto& [story, page] : pages) EXPECT_EQ(PageName::GetPageNameByStory(story), page);
}

TEST_F(AnalyticsTest, ALevelMilestoneFiresOnceForEachThreshold) {
  thresholds = {{"evt_fb_lfz", 50}, {"evt_fb_lf4", 50}, {"evt_aw_lfz", 50}};
  RemoteAnalytics::OnLevelFinish(49);
  EXPECT_THAT(Sent(), IsEmpty());
  // Level 52 jumps over the threshold of 50 and still fires. The event is named after the
  // threshold, not the level, and 53 sends nothing more.
  for (const int level : {52, 53}) RemoteAnalytics::OnLevelFinish(level);
  EXPECT_THAT(Sent(true), ElementsAre("fb_mobile_level_achieved", R"(level_finish_50{"info":"12@60"})"));

  // evt_fb_lfz now reads 9999, which leaves one milestone of each kind. With isKeyEnable off,
  // level 60 sends only level_finish_60; the other event is held back, not lost, and goes out at
  // 61.
  thresholds = {{"evt_fb_lf4", 60}, {"evt_aw_lfz", 60}};
  host->answers["isKeyEnable"] = false;
  RemoteAnalytics::OnLevelFinish(60);
  EXPECT_THAT(Sent(), ElementsAre("level_finish_60"));
  host->answers["isKeyEnable"] = true;
  RemoteAnalytics::OnLevelFinish(61);
  EXPECT_THAT(Sent(), ElementsAre("fb_mobile_spent_credits"));
}

TEST_F(AnalyticsTest, VideosAndRatingsReachTheirMilestones) {
  thresholds = {{"evt_fb_fvi", 1}, {"evt_aw_fvi", 1}, {"evt_fb_rv1", 1},
                {"evt_aw_rv1", 1}, {"evt_fb_rv2", 2}, {"evt_aw_rv2", 2}};
  // Round one reaches the thresholds of 1, round two the reward video threshold of 2, and round
  // three must add nothing.
  for (int time = 0; time < 3; ++time) {
    RemoteAnalytics::LogLFVideoAdShow();
    RemoteAnalytics::LogVideoAdShow2();
    RemoteAnalytics::LogRateUs();
  }
  EXPECT_THAT(Sent(), ElementsAre("fb_mobile_add_to_wishlist", "finish_video_1",
                                  "fb_mobile_achievement_unlocked", "reward_video_1", "fb_mobile_rate",
                                  "rate_us_5", "fb_mobile_search", "reward_video_2"));

  // The stored counter stops growing at 5001: the first call takes it there and the second leaves
  // it alone.
  CPlayerPrefs::SetInt("lf_video_cnt", 5000);
  for (int time = 0; time < 2; ++time) RemoteAnalytics::LogLFVideoAdShow();
  EXPECT_EQ(CPlayerPrefs::GetInt("lf_video_cnt"), 5001);
}

TEST_F(AnalyticsTest, TheLoginMilestoneCountsDaysAndWaitsForTwoVideos) {
  thresholds = {{"evt_fb_hsi", 2}, {"evt_aw_hsi", 2}};
  // Two logins on the first day and one on the next make two days, not three.
  for (const double gap : {0., 0., kDay}) {
    Clock::Skip(gap);
    RemoteAnalytics::LogLogin();
  }
  EXPECT_EQ(CPlayerPrefs::GetInt("login_daynum"), 2);
  EXPECT_THAT(Sent(), IsEmpty());

  // The day threshold of 2 was already met, so the stored video count is what still held the event
  // back.
  CPlayerPrefs::SetInt("free_coins_video_cnt_new", 2);
  // The event goes out once in 110 daily logins, still named after the threshold, and the day
  // count stops at 99.
  for (int day = 0; day < 110; ++day) {
    Clock::Skip(kDay);
    RemoteAnalytics::LogLogin();
  }
  EXPECT_THAT(Sent(), ElementsAre("fb_mobile_add_to_cart", "home_start_2"));
  EXPECT_EQ(CPlayerPrefs::GetInt("login_daynum"), 99);
}

}  // namespace

}  // namespace brisvane
