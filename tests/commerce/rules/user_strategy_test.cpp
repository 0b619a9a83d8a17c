/*
 * Checks the per-player rules: first launch, the changing answer of level three, ad cadence and
 * distance, test groups and the stored login. Inputs come from three places, namely the host's
 * answers, the remote config and the player prefs, and the tests set these before asking the rule.
 * Restart() stands between writing and reading where a value has to outlast the session.
 */
#include "commerce/rules/user_strategy.h"

#include "commerce/rules/login_helper.h"
#include "commerce/rules/test_strategy.h"
#include "frame/time/time_util.h"
#include "story/rules/game_data.h"
#include "support/rules_test.h"

namespace brisvane {
namespace {

using testing::ElementsAre;
using UserStrategyTest = RulesTest;
using LoginHelperTest = RulesTest;

// Keeps the levels that the rule accepts, in their given order, so a rule can be compared with a
// plain list.
std::vector<int> LevelsWhere(bool (*rule)(int), std::vector<int> levels) {
  std::erase_if(levels, std::not_fn(rule));
  return levels;
}

TEST_F(UserStrategyTest, RemembersTheFirstLaunchAndTheFirstSpin) {
  const DateTime installed = DateTime::Now();
  EXPECT_TRUE(UserStrategy::IsFirstLaunch());
  EXPECT_TRUE(UserStrategy::IsFirstLuckySpin());
  UserStrategy::MarkSpinned();
  // The day skipped makes sure the launch time read below is the remembered one and not the
  // present.
  Clock::Skip(kDay);
  Restart();
  EXPECT_FALSE(UserStrategy::IsFirstLaunch());
  EXPECT_FALSE(UserStrategy::IsFirstLuckySpin());
  EXPECT_EQ(UserStrategy::GetFirstLaunchTime(), installed);
}

TEST_F(UserStrategyTest, LevelThreeDodgesTheFirstGuessAndThenStays) {
  EXPECT_EQ(UserStrategy::GetDnaymicAnswer(4, "TEA"), "TEA");
  // While the level is open, the answer moves away from the word passed in: EAT gives CAT, and CAT
  // gives EAT. Once the level is done, EAT is left as it is, even after a restart.
  EXPECT_EQ(UserStrategy::GetDnaymicAnswer(3, "EAT"), "CAT");
  EXPECT_EQ(UserStrategy::GetDnaymicAnswer(3, "CAT"), "EAT");
  UserStrategy::DoneDnaymicAnswer(3);
  Restart();
  EXPECT_EQ(UserStrategy::GetDnaymicAnswer(3, "EAT"), "EAT");
}

TEST_F(UserStrategyTest, AStoredKeywordGoesBeforeTheHosts) {
  host->answers["getUserKeyword"] = "Change";
  EXPECT_EQ(UserStrategy::GetLauncherKeyword(), Story::uniform);
  CPlayerPrefs::SetString("launcher_keyword", "local");
  EXPECT_EQ(UserStrategy::GetLauncherKeyword(), Story::stickman);
  // The first lookup reports the local keyword and then the host's; the second finds a local one
  // and reports nothing from the host.
  EXPECT_THAT(
      FakeHost::TakeCalls("sendEvents"),
      ElementsAre(R"(sendEvents("UserKeyword","tarvo_",""))", R"(sendEvents("UserKeyword","u_a_Change",""))",
                  R"(sendEvents("UserKeyword","tarvo_local",""))"));
}

TEST_F(UserStrategyTest, VideosAreOfferedByTheLevelsLastDigit) {
  // Levels 5, 9 and 10 never pass, even where their last digit is listed: with 0, 2 and 5 only 12,
  // 15 and 20 do. A levelReward that is not a list offers no videos.
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"", {12, 19}}, {R"({"levelReward": [0, 2, 5]})", {12, 15, 20}}, {R"({"levelReward": {"a": 2}})", {}}};
  for (const auto& [config, levels] : cases) {
    SetRemoteConfig(config);
    EXPECT_EQ(LevelsWhere(UserStrategy::ShouldShowLevelClearAd, {5, 9, 10, 12, 15, 19, 20}), levels)
        << config;
  }
}

TEST_F(UserStrategyTest, InterstitialsFollowTheCadenceTable) {
  // An entry's level is an upper bound, and the closest bound decides whatever the order of the
  // table. Level 9 falls under 10, where times is -1, and passes; 20 and 22 fall under 50 and are
  // multiples of 2; 80 and above have no entry. A null entry is skipped, and an entry without
  // times shows nothing.
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"", {21, 81, 1000}},
      {R"({"interstial": {"multiple": [{"level": 50, "times": 2}, null, {"level": 10, "times": -1}]}})",
       {9, 20, 22}},
      {R"({"interstial": {"multiple": [{"level": 2000}]}})", {}},
      {R"({"interstial": {"multiple": 3}})", {}},
  };
  for (const auto& [config, levels] : cases) {
    SetRemoteConfig(config);
    EXPECT_EQ(LevelsWhere(UserStrategy::ShouldLoadInterstialAd, {9, 20, 21, 22, 80, 81, 1000, 1001}), levels)
        << config;
  }
}

TEST_F(UserStrategyTest, InterstitialsKeepTheirDistance) {
  // The skips add up, so a second call with 1 asks one second after the first.
  const auto shownAfter = [](double seconds) {
    Clock::Skip(seconds);
    return UserStrategy::ShouldShowInterstialAd(100);
  };
  CPlayerPrefs::RecordInterstialShowTime();
  // Exactly 60 seconds is still too close to the last interstitial; 61 is enough.
  EXPECT_FALSE(shownAfter(60));
  EXPECT_TRUE(shownAfter(1));

  CPlayerPrefs::SetInt("last_video_ad_show_time", TimeUtil::GetCurrentUnixTimeStamp());
  // Without a configured interval, a video shown this very second does not hold the interstitial
  // back.
  EXPECT_TRUE(shownAfter(0));
  // The interval is in minutes, and here the bound is inclusive: 59 seconds are too few, 60 are
  // enough.
  SetRemoteConfig(R"({"video_interval": 1})");
  EXPECT_FALSE(shownAfter(59));
  EXPECT_TRUE(shownAfter(1));

  host->answers["getRemoveAdsUnlocked"] = true;
  EXPECT_FALSE(shownAfter(kDay));
}

TEST_F(UserStrategyTest, OfferShowingsAreCountedOnLevelsFiftyToNinetyNineOnly) {
  // Both edges from both sides: 50 and 99 count, 49 and 100 do not.
  for (const int level : {49, 50, 99, 100}) {
    GameData::CurrentLevel = level;
    UserStrategy::RecordIAPGuideShowTimes();
  }
  EXPECT_EQ(UserStrategy::GetIAPGuideShowTimes(), 2);
}

TEST_F(UserStrategyTest, TheHostsGroupPicksTheGamePlayVariant) {
  using enum TestingMode;
  // Group 0 alone keeps the player out. Groups 1 and 9 enter the test but get no variant, so
  // entering does not promise a mode.
  for (const auto& [group, on, mode] :
       {std::tuple{2, true, B}, {0, false, None}, {8, true, H}, {9, true, None}, {1, true, None}}) {
    host->answers["getColorHintMarkTestGroup"] = group;
    TestStrategy::Check(false);
    EXPECT_EQ(TestStrategy::TryEnter(MultiTesting::GamePlay), on) << group;
    EXPECT_EQ(TestStrategy::GetTestingMode(MultiTesting::GamePlay), mode) << group;
  }
}

TEST_F(LoginHelperTest, KeepsTheUserButNeverTheToken) {
  const std::string stored =
      R"({"id":"7","name":"Ada Low","first_name":"Ada","last_name":"Low","picture":"p",)"
      R"("token":"","auth_type":1,"third_party_user_id":"f","email":"e","isFirstLogin":true})";
  LoginUserInfo user = LoginUserInfo::Parse(stored).value();
  // The token is set only in memory. The saved text must equal the original exactly, with an empty
  // token and the same key order.
  user.Token = "secret";
  LoginHelper::SaveUserInfo(user);
  EXPECT_EQ(CPlayerPrefs::GetString("UserAuth"), stored);
  CPlayerPrefs::Save();
  Restart();
  EXPECT_TRUE(LoginHelper::IsFormalLoggedIn());
}

TEST_F(LoginHelperTest, LogsOutWhoeverIsStored) {
  // Only auth_type 1 counts as a formal login and gets the sign-out callback. Type 3 is logged out
  // without it, and neither broken text nor JSON that is no object counts as a login.
  for (const auto& [stored, loggedIn, facebook] : {std::tuple{R"({"auth_type": 1})", true, true},
                                                   {R"({"auth_type": 3})", true, false},
                                                   {"{rubble", false, false},
                                                   {"12", false, false}}) {
    SCOPED_TRACE(stored);
    CPlayerPrefs::SetString("UserAuth", stored);
    EXPECT_EQ(LoginHelper::IsFormalLoggedIn(), facebook);
    bool signedOut = false;
    EXPECT_EQ(LoginHelper::Logout([&] { signedOut = true; }), loggedIn);
    // Read straight after Logout, so the callback has to run before that call returns.
    EXPECT_EQ(signedOut, facebook);
    EXPECT_FALSE(LoginHelper::IsLoggedIn());
  }
}

}  // namespace

}  // namespace brisvane
