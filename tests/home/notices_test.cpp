/*
 * Runs the reward dialog, the tips, the loading spinner and the loading overlay through time and
 * checks what each leaves behind. The tests share a pattern: start a notice, interrupt it or let
 * it run out, then look at the wallet, the dialog list or the callbacks. Their waits are chosen to
 * fall just before and just after the moment something should happen.
 */
#include "frame/dialogs/dialog_manager.h"
#include "frame/scenes/scene_navigator.h"
#include "home/notices/add_diamonds_dialog.h"
#include "home/notices/loading_before_dialog.h"
#include "home/notices/loading_dialog.h"
#include "home/notices/tip_controller.h"
#include "story/rules/currency_manager.h"
#include "support/frame_test.h"
#include "support/sound_recorder.h"

namespace brisvane {
namespace {

using NoticeTest = FrameTest;

TEST_F(NoticeTest, ARewardIsPaidOnceHoweverItsDialogLeaves) {
  // In order: its time runs out, a tap, the back action, all dialogs cleared, and a restart of the
  // game.
  const Action waysOut[] = {[] { Wait(2.1); },
                            [] {
                              Tap({0, 0});
                            },
                            [] { DialogManager::TryToCloseDialog(); }, [] { DialogManager::Clear(); },
                            [this] { Restart(); }};
  for (const Action& leave : waysOut) {
    const int before = CurrencyManager::DiamondCount();
    bool spawned = false;
    AddDiamondsDialog::AddDiamonds(11, [&] { spawned = true; });
    EXPECT_TRUE(spawned);
    EXPECT_EQ(DialogManager::GetCurrentDialog()->Find("Anchor")->Children().size(), 30u);
    // The callback has already run and the coins are in the air, but the wallet is untouched until
    // the dialog leaves.
    EXPECT_EQ(CurrencyManager::DiamondCount(), before);
    leave();
    EXPECT_EQ(CurrencyManager::DiamondCount(), before + 11);
    // This outlasts the 2.1 seconds the dialog takes by itself, so a timer left over from an early
    // exit would show up as a second payment.
    Wait(3);
    EXPECT_EQ(CurrencyManager::DiamondCount(), before + 11);
  }
}

TEST_F(NoticeTest, CoinsSoundAsTheyAppearAndAsTheyLandAndNoneFlyForNothing) {
  SoundRecorder sounds;
  for (const int coins : {1, 0}) {
    const int before = CurrencyManager::DiamondCount();
    bool spawned = false;
    AddDiamondsDialog::AddDiamonds(coins, [&] { spawned = true; });
    EXPECT_EQ(spawned, coins > 0);
    EXPECT_EQ(DialogManager::GetCurrentDialog()->Find("Anchor")->Children().size(), coins > 0 ? 3u : 0u);
    EXPECT_THAT(sounds.Take(), testing::ElementsAre("Sound/CoinsAppear"));
    Wait(1.3);
    // A reward of one sends up three coins but makes one landing sound; a reward of zero makes
    // none, although the appearing sound is still heard.
    EXPECT_THAT(sounds.Take(),
                testing::ElementsAreArray(std::vector<std::string>(coins, "Sound/CoinsCollect")));
    Wait(0.8);
    EXPECT_FALSE(DialogManager::IsDialogShowing());
    EXPECT_EQ(CurrencyManager::DiamondCount(), before + coins);
  }
  AddDiamondsDialog::AddDiamonds(1, 1, nullptr);
  EXPECT_EQ(DialogManager::GetCurrentDialog()->Find("Anchor")->Children().size(), 1u)
      << "as many as asked for";
}

TEST_F(NoticeTest, ANewTipReplacesTheOldOneAndItsCallback) {
  Instantiate("Pieces/TipController");
  std::string done;
  TipController::instance->ShowTip("one", [&] { done += "one"; });
  Wait(0.3);
  TipController::instance->ShowTip("two", [&] { done += "two"; });
  // The second tip is now 1.6 seconds old and ends before 1.8. The first would be 1.9 seconds old,
  // so its callback would have run by now had it not been dropped.
  Wait(1.6);
  EXPECT_EQ(done, "");
  Wait(0.2);
  EXPECT_EQ(done, "two");
  EXPECT_TRUE(TipController::instance->GetNode().Children().empty());
}

TEST_F(NoticeTest, TheSpinnerIsNotCountedAndSwallowsTheBackKey) {
  LoadingDialog::StartLoading();
  LoadingDialog::StartLoading();
  // The back action reports itself as handled, yet the spinner stays. Two starts make one dialog,
  // and one end removes it.
  EXPECT_TRUE(DialogManager::TryToCloseDialog());
  EXPECT_EQ(DialogManager::Dialogs().size(), 1u);
  LoadingDialog::EndLoading();
  EXPECT_FALSE(DialogManager::IsDialogShowing());
}

TEST_F(NoticeTest, ANewPopUpCancelsTheOneBehindTheOverlayAndTheOverlayGoesOnce) {
  const Handle<TipController> scene = Instantiate<TipController>("Pieces/TipController");
  const auto isLoading = [] { return SceneNavigator::Instance->IsLoading(); };
  LoadingBeforeDialog popUps;
  std::string opened;
  // A pop-up opens somewhere between 0.5 and 1.2 seconds after Show. In the first round the battle
  // is replaced before that and is lost; in the second it has already opened, so both names are
  // recorded.
  for (const double firstWaits : {0.5, 1.2}) {
    popUps.Show(*scene, [&] { opened += "battle "; });
    Wait(firstWaits);
    popUps.Show(*scene, [&] { opened += "offer "; });
    Wait(1.1);
    EXPECT_TRUE(isLoading());
    Wait(0.6);
    EXPECT_FALSE(isLoading());
  }
  EXPECT_EQ(opened, "offer battle offer ");
}

}  // namespace
}  // namespace brisvane
