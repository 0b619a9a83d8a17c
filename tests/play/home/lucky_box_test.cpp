/*
 * Opens the lucky box from a level's clear page, spins it and checks that the prize paid is the
 * one under the light. OpenBox starts the first spin and CollectPrize waits for its result, so
 * they are called in that order. A prize is either coins or a boost, and CollectPrize returns 0
 * for a boost. The last two tests leave the box aside and check the boosts' pictures, the weights
 * of the draw and how boosts add up.
 */
#include "home/rules/lucky_box.h"
#include "home/lucky_box/gift_remind_dialog_context.h"

#include "frame/dialogs/dialog_manager.h"
#include "frame/storage/cplayer_prefs.h"
#include "frame/storage/pref_keys.h"
#include "play/home/story_road.h"
#include "story/rules/currency_manager.h"

namespace brisvane {
namespace {

class LuckyBoxTest : public StoryRoad {
 protected:
  // Returns as the first spin starts.
  void OpenBox() {
    Win(42);
    Tap("WatchVideoButton");
    WaitForDialog("SpinRewardDialog");
  }

  // Waits for the prize, checks that the lit tile's is paid and nothing else, and returns its coins.
  int CollectPrize() {
    // Both values are read while the box still spins, so this must be called before the prize is
    // paid.
    const int coins = CurrencyManager::DiamondCount();
    const int boostedUntil = CPlayerPrefs::GetInt(PrefKeys::BOOST_UNTIL_DAY);
    // A boost announces itself by the reminder, coins by their animation.
    WaitUntil([] { return IsOpen("GiftRemindDialog") || IsOpen("AddDiamondsAnimate_2"); }, "a prize");
    // The highlight marks the winning tile; its parent is the tile, which also holds the amount.
    const Handle<Node> amount =
        Sight().Find("Tiles/SpinRewardItem/Highlight")->node->Parent()->Find("Amount");
    const int prize = amount->IsActive() ? std::stoi(amount->Get<Text>()->GetText()) : 0;
    if (prize == 0) {
      Wait(1);
      EXPECT_EQ(TextOf("MessageText"), "Boost escape 10 days");
      Shot("lucky_box_boost");
      Tap("GiftRemindDialog/ClaimButton");
    }
    Wait(5);
    EXPECT_EQ(CurrencyManager::DiamondCount(), coins + prize);
    // The boost may move only when no coins were won, and it must move then.
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::BOOST_UNTIL_DAY) > boostedUntil, prize == 0);
    return prize;
  }
};

TEST_F(LuckyBoxTest, AWatchedVideoBuysOneMoreSpinWithAnotherPrize) {
  options.seed = 3;  // Coins twice.
  HearBehaviour();
  OpenBox();
  // The Back key must not close the box during a spin, or there would be no prize to collect.
  Back();
  const int first = CollectPrize();
  Shot("lucky_box");

  Tap("SpinButton");
  // A skipped video gives no spin, so the button has to be there for another try.
  Tap("AdPlacard/SkipButton");
  Wait(1);
  Tap("SpinButton");
  EXPECT_NE(CollectPrize(), first);
  // The one extra spin is used up.
  EXPECT_FALSE(Sees("SpinRewardDialog/SpinButton"));
  Tap("SpinRewardDialog/OkButton");
  ContinueTo(43);
  const std::string calls = HostCalls();
  for (const std::string_view call :
       {R"("spinreward","stop",")", R"("spinreward","show_spin_again","True")",
        R"("spinreward","click_spin_again","True")", "Luckyspin_spinagain", "Luckyspin_ok"}) {
    EXPECT_NE(calls.find(call), calls.npos) << call;
  }
  EXPECT_GE(std::ranges::count(sounds->Take(), "Sound/Button"), 4) << "spin again twice, OK and continue";
}

TEST_F(LuckyBoxTest, ABoostOnTheSecondSpinClosesTheBoxBehindItsReminder) {
  OpenBox();
  CollectPrize();
  Tap("SpinButton");
  // The rest holds only for a boost, so a coin prize stops the test here.
  ASSERT_EQ(CollectPrize(), 0);
  EXPECT_FALSE(IsOpen("SpinRewardDialog"));
  ContinueTo(43);
}

TEST_F(LuckyBoxTest, ClosingWhileItSpinsForfeitsThePrize) {
  OpenBox();
  const int coins = CurrencyManager::DiamondCount();
  Tap("SpinRewardDialog/CloseButton");
  // Long enough for the spin to have ended and paid, had closing not cancelled it.
  Wait(10);
  EXPECT_EQ(CurrencyManager::DiamondCount(), coins);
  ContinueTo(43);
}

TEST_F(LuckyBoxTest, EveryBoostHasItsPicture) {
  LaunchAtLevel(15);
  const GiftManager& gifts = GiftManager::Instance();
  // Both lists are walked, since each boost needs an image named after it.
  for (const auto* boosts : {&gifts.BoostObjects1, &gifts.BoostObjects2}) {
    for (const BoostObject& boost : *boosts) {
      DialogManager::ShowDialog(DialogType::GiftRemindDialog, GiftRemindDialogContext(boost));
      Wait(0.7);
      EXPECT_EQ(Sight().Find("BoostImage")->image, "Images/spin_" + boost.name);
      EXPECT_EQ(TextOf("RemindText"), boost.name);
      Shot("boost_" + boost.name);
      Tap("GiftRemindDialog/CloseButton");
      WaitForNoDialog();
    }
  }
}

TEST_F(LuckyBoxTest, DrawsFollowTheWeightsAndBoostsAddUp) {
  LaunchAtLevel(15);
  LuckyBox::Prizes prizes = LuckyBox::GenerateItemValues();
  std::map<int, int> winsByCoins;
  // The chances add up to 100, so drawing each whole number from 0 to 99 once makes a prize win
  // exactly as often as its chance.
  for (int draw = 0; draw < 100; ++draw) {
    const SpinRewardItemValue& prize = prizes[LuckyBox::Winner(prizes, static_cast<float>(draw))];
    // Boosts are counted under 0, which no coin prize uses.
    ++winsByCoins[prize.itemType == SpinRewardItemType::EscapeObject ? 0 : prize.itemValue];
  }
  EXPECT_EQ(winsByCoins, (std::map<int, int>{{0, 10}, {20, 10}, {30, 40}, {40, 25}, {50, 10}, {60, 5}}));

  // With no chance at either end, a draw equal to the whole total must still land on a prize that
  // can be won.
  prizes.front().chance = prizes.back().chance = 0;
  EXPECT_GT(prizes[LuckyBox::Winner(prizes, LuckyBox::TotalChance(prizes))].chance, 0);

  // Ten days from day 15 on, that day included, end at 24; the second boost adds ten to that end
  // and gives 34.
  for (const int lastBoostedLevel : {24, 34}) {
    LuckyBox::ExtendBoost(GiftManager::Instance().BoostObjects1.front(), 15);
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::BOOST_UNTIL_DAY), lastBoostedLevel);
  }
}

}  // namespace
}  // namespace brisvane
