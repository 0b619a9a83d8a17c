#include "commerce/rules/app_hint_reward_ad.h"
#include "commerce/rules/user_strategy.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/storage/cplayer_prefs.h"
#include "home/lucky_spin/ad_reward_dialog_context.h"
#include "home/rewards/sign_in_reward.h"
#include "story/rules/currency_manager.h"
#include "story/rules/extra_words_manager.h"
#include "story/rules/game_data.h"
#include "support/board_test.h"

namespace brisvane {
namespace {

class RewardsPlay : public BoardTest {
 protected:
  void EnterBoard() {
    LaunchAtLevel(11);
    EnterLevel();
    WaitForBoard();
  }

  // What the balance has gained once the dialogs have gone.
  int CoinsFrom(const Action& act) {
    const int before = CurrencyManager::DiamondCount();
    act();
    WaitForNoDialog();
    return CurrencyManager::DiamondCount() - before;
  }
};

TEST_F(RewardsPlay, TheLoginRewardRunsAWeekAndStartsAgainAfterAGap) {
  struct Visit {
    int daysLater, coins, bombs;
  };
  LaunchAtLevel(11);
  for (const Visit visit : {Visit{1, 45, 0},
                            {1, 60, 0},
                            {1, 0, 2},
                            {1, 80, 0},
                            {1, 100, 0},
                            {1, 120, 0},
                            {1, 0, 3},
                            {1, 45, 0},
                            {2, 45, 0}}) {
    game->SkipClock(visit.daysLater * kDay);
    Launch();
    WaitForScene("Home");
    WaitUntil(
        [&] {
          if (IsOpen("LandingRewardDialog") &&
              DialogManager::GetCurrentDialog()->GetDialogType() != DialogType::LandingRewardDialog)
            Back();
          return CanTap("ReceiveButton");
        },
        "the calendar");
    Wait(0.6);
    if (visit.coins == 80) Shot("login_reward");
    const int coins = CurrencyManager::DiamondCount();
    const int bombs = CurrencyManager::GetFreeBombCount();
    Tap("ReceiveButton");
    if (visit.bombs > 0) Back();
    Wait(3);
    EXPECT_FALSE(IsOpen("LandingRewardDialog"));
    EXPECT_EQ(CurrencyManager::DiamondCount() - coins, visit.coins);
    EXPECT_EQ(CurrencyManager::GetFreeBombCount() - bombs, visit.bombs);
  }
  EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::LANDING_ENTITY_REWARD_COUNT, 1), 2);
}

TEST_F(RewardsPlay, TheFreeCoinsVideoIsExplainedOnceAndPaysEvenOnBack) {
  EnterBoard();
  Tap("FreeCoinsButton");
  WaitForDialog("FreeCoinsDialog");
  Wait(0.6);
  Shot("free_coins_guide");
  Tap("AffirmButton");
  WaitForDialog("FreeCoinsClamDialog");
  Wait(0.6);
  Shot("free_coins_claim");
  EXPECT_EQ(CoinsFrom([&] { Back(); }), 25);
  EXPECT_FALSE(CPlayerPrefs::GetBool(PrefKeys::IS_CLUE_FREE_COIN_SHOW, true));
}

TEST_F(RewardsPlay, TheFirstSpinGivesAHintAndAPackIsMultipliedByTheVideo) {
  EnterBoard();
  std::string miss = Tiles().substr(0, BoardState()["answer"].AsString().size());
  while (GameData::ContainsWord(miss)) std::ranges::next_permutation(miss);
  for (int tries = 0; tries < 7 && !Sees("LuckySpinButton"); ++tries) {
    Guess(miss);
    Wait(3);
  }
  Tap("LuckySpinButton");
  Wait(1);
  Shot("lucky_spin");
  Tap("LuckySpinDialog/SpinButton");
  WaitToSee("Result/Prize4");
  Wait(1.2);
  Shot("lucky_spin_result");
  EXPECT_EQ(CoinsFrom([&] { Tap("LuckySpinDialog/SpinButton"); }), 0);
  EXPECT_FALSE(UserStrategy::IsFirstLuckySpin());

  const auto offer = [&] {
    AppHintRewardAd::LuckySpin.LoadAd();
    Wait(3);
    DialogManager::ShowDialog(DialogType::AdRewardDialog,
                              AdRewardDialogContext(10, 6, LuckySpinResult::DiamondPackA, "main"));
    Wait(1);
  };
  offer();
  Shot("ad_reward");
  EXPECT_EQ(CoinsFrom([&] { Back(); }), 10);
  offer();
  EXPECT_EQ(CoinsFrom([&] { Tap("WatchAdButton"); }), 60);
}

TEST_F(RewardsPlay, TheElephantListsTheExtraWords) {
  EnterBoard();
  ExtraWordsManager::AddExtraWord("SPOON", GameData::CurrentLevel);
  Tap("ExtraButton");
  Tap("ExtraWordsButton");
  WaitToSee("ExtraWordRow/Text");
  Wait(1);
  Shot("extra_words");
  Tap("ExtraWordsDialog/CollectButton");
  Wait(1);
  EXPECT_FALSE(IsOpen("ExtraWordsDialog"));
}

TEST_F(RewardsPlay, TheSignInBannerTakesOnlyASoundAddress) {
  options.prefs.Set(PrefKeys::LANDING_ENTITY_REWARD_COUNT, 3);
  LaunchAtLevel(11);
  const auto banner = Instantiate<SignInReward>("Rewards/SignInReward");
  banner->Init();
  Tap("Banner/DropButton");
  EXPECT_EQ(TextOf("DropButton/Progress"), "COMPLETE");
  for (const std::string mail : {"otis@cell", "otis@cell.example"}) {
    EXPECT_FALSE(CPlayerPrefs::GetBool(PrefKeys::IS_ENTER_MAIL));
    banner->Find<TextField>("Mail")->SetText(mail);
    Tap("Form/SendButton");
  }
  EXPECT_EQ(CPlayerPrefs::GetString(PrefKeys::LANDING_FOURTH_MAIL), "otis@cell.example");
}

TEST(LuckySpinOdds, AHundredRollsGiveEachPrizeItsShare) {
  for (const bool isVideoReady : {true, false}) {
    std::array<int, 6> shares{};
    for (int roll = 0; roll < 100; ++roll) ++shares[static_cast<int>(LuckySpinResultOf(roll, isVideoReady))];
    EXPECT_THAT(shares, testing::ElementsAre(isVideoReady ? 30 : 65, 20, 5, 5, 5, isVideoReady ? 35 : 0));
  }
}

}  // namespace
}  // namespace brisvane
