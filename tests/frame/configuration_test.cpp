/*
 * Checks how settings and test switches are read from the text the host supplies, and how they
 * decide on offers. Each test sets the host's answers or the game's hooks and then asks the static
 * getters, which read the present values each time. Remote settings and test switches come from
 * separate host calls; when the host gives no switches, a set shipped with the game takes their
 * place.
 */
#include "frame/config/config_controller.h"
#include "frame/config/test_helper.h"
#include "frame/game_hooks.h"
#include "support/engine_test.h"
#include "support/fake_host.h"

namespace brisvane {
namespace {

class ConfigurationTest : public EngineTest {
 protected:
  void SetRemote(const std::string& text) { host.answers["getConfigString"] = text; }
  void SetTests(const std::string& text) { host.answers["getConfig"] = text; }

  FakeHost& host = FakeHost::Connect();
};

TEST_F(ConfigurationTest, OnlyAMissingTopLevelKeyGivesTheDefault) {
  const std::pair<const char*, int> intervals[] = {
      {"{}", 60},
      {R"({"interstial": {"interval_enable": 0}})", 0},
      {R"({"interstial": {"interval": 45.9}})", 45},
      {R"({"interstial": {"interval": "30"}})", 30},
      {R"({"interstial": {"interval": true}})", 0},
      {R"({"interstial": {"interval": 1e99}})", 0},
      {R"({"interstial": [5]})", 0},
  };
  for (const auto& [text, interval] : intervals) {
    SetRemote(text);
    EXPECT_EQ(ConfigController::GetInterstialInterval(), interval) << text;
  }
}

TEST_F(ConfigurationTest, EachSwitchHasItsOwnIdeaOfOn) {
  // The value 2 turns hdlvl_enable on but leaves bank off, so the switches can't share one test
  // for being on. The two trf_ad entries accept a number in text and treat -1 as off.
  SetRemote(R"({"hdlvl_enable": 2, "bank": 2, "wheel": 1, "trf_ad": {"home_entry": "3", "shop_entry": -1}})");
  EXPECT_TRUE(ConfigController::IsHdlvEnabled());
  EXPECT_FALSE(ConfigController::ShouldShowBank());
  EXPECT_TRUE(ConfigController::ShouldShowWheelGame());
  EXPECT_TRUE(ConfigController::IsTrfAdHomeEntryEnable());
  EXPECT_FALSE(ConfigController::IsTrfAdShopEntryEnable());
}

TEST_F(ConfigurationTest, AConfigurationOfAnyShapeGivesDefaults) {
  // The last text nests 100000 arrays, which a parser that recurses without a limit would answer
  // with a stack overflow.
  for (const std::string& text : std::vector<std::string>{"{}", "null", "7", "[1]", "\"x\"",
                                                          "{\"a\":", "\xff", std::string(100000, '[')}) {
    SetRemote(text);
    SetTests(text);
    EXPECT_EQ(ConfigController::GetInterstialIntervalEnable(), 1);
    EXPECT_EQ(ConfigController::GetVerifyIAPEnabled(), 1);
    EXPECT_TRUE(TestHelper::IsNoExtra());
    // The shipped switches turn this one on, so false shows that broken text from the host is not
    // replaced by them.
    EXPECT_FALSE(TestHelper::ShouldShowNewWordDice());
  }
}

TEST_F(ConfigurationTest, TheShippedTestsServeOnlyWhenTheHostHasNone) {
  EXPECT_TRUE(TestHelper::ShouldShowNewWordDice());
  EXPECT_FALSE(TestHelper::ShouldShowShopClose());
  SetTests(R"({"sh_sh_cl": 1})");
  // The host's switches replace the shipped ones as a whole: a switch they don't mention is off,
  // even if it was on in the shipped set.
  EXPECT_FALSE(TestHelper::ShouldShowNewWordDice());
  EXPECT_TRUE(TestHelper::ShouldShowShopClose());

  SetTests("");
  Content::Override("Levels/rdcfg", std::nullopt);
  EXPECT_FALSE(TestHelper::ShouldShowNewWordDice());
  GameHooks::Get().isTestEvent = [] { return true; };
  EXPECT_TRUE(TestHelper::ShouldShowNewWordDice());
}

TEST_F(ConfigurationTest, PackedTextStartsAfterAMarkerOfOneOrTwoBytes) {
  // Each character packs two bytes, the low one first, and the space and line break around them
  // are ignored. U+6101 gives 1 and "a", U+6362 gives "b" and "c"; the leading 1 means a marker of
  // one byte, so "abc" remains. A leading 2 skips two bytes.
  EXPECT_EQ(TestHelper::GetReContent(" \u6101\u6362\n"), "abc");
  EXPECT_EQ(TestHelper::GetReContent("\u0102\u6362"), "bc");
  EXPECT_EQ(TestHelper::GetReContent(" "), "");
}

TEST_F(ConfigurationTest, OffersGetCheaperEverySecondShowingAndThenStartOver) {
  // The step is showings / 2, counted round in threes. For buyers, 5 showings give step 2,
  // crazy_sale, and 6 give step 3, which is step 0 again, insane_sale.
  const std::tuple<bool, int, const char*> cases[] = {
      {false, 0, "legendary_deal"}, {false, 3, "epic_deal"}, {false, 4, "amazing_deal"},
      {true, 2, "incredible_sale"}, {true, 5, "crazy_sale"}, {true, 6, "insane_sale"}};
  for (const auto& [hasPurchased, showings, sku] : cases) {
    GameHooks::Get().hasPurchased = [answer = hasPurchased] { return answer; };
    GameHooks::Get().iapGuideTriggerTimes = [answer = showings] { return answer; };
    EXPECT_EQ(TestHelper::GetIAPGuidePayableUnit().Sku, sku);
  }
}

TEST_F(ConfigurationTest, TheOfferShowsWhenDueAllowedAndNotAlreadyRunning) {
  GameHooks& game = GameHooks::Get();
  game.isIapGuideDue = [](bool isFromHome) { return isFromHome; };
  // Being due is not enough: the popup must also be allowed, and an offer already in its show time
  // blocks another.
  EXPECT_FALSE(TestHelper::ShouldShowIAPGuide(true));
  game.allowsDiscountPopup = [] { return true; };
  EXPECT_TRUE(TestHelper::ShouldShowIAPGuide(true));
  EXPECT_FALSE(TestHelper::ShouldShowIAPGuide(false));
  game.isInIapGuideShowTime = [] { return true; };
  EXPECT_FALSE(TestHelper::ShouldShowIAPGuide(true));
}

}  // namespace
}  // namespace brisvane
