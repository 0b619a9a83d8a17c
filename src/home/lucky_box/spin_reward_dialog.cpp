/*
 * Runs the lucky box: it draws a prize, plays a highlight to it, then pays. Spin fixes the winner
 * before anything moves, Update steps the highlight until it lands there, and GetReward pays after
 * a short pause. AfterGetReward then offers a second spin for a video, shows the OK button or
 * closes. Coins are owed through HeldReward from the draw until they are paid or the dialog
 * closes.
 */
#include "commerce/rules/analytics.h"
#include "commerce/rules/app_hint_reward_ad.h"
#include "commerce/rules/video_controller.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/reg.h"
#include "frame/time/timer.h"
#include "home/lucky_box/gift_remind_dialog_context.h"
#include "home/lucky_box/spin_reward_item.h"
#include "home/notices/held_reward.h"
#include "home/notices/video_button.h"
#include "story/rules/game_data.h"

namespace brisvane {
namespace {

constexpr float DURATION = 0.08f;
constexpr float kSlowdown = 0.025f;
constexpr int kMovesAtFullSpeed = 25;
constexpr int kLeastMoves = 35;
constexpr int kMostSpins = 2;
constexpr float kOpenTime = 0.5f;
constexpr float kPayDelay = 0.5f;
// Clockwise around the centre.
constexpr std::array indexSortList{0, 1, 2, 5, 8, 7, 6, 3};

void Report(const char* action, const std::string& label) {
  Reg::PlatformAPI->ReportEvent("spinreward", action, label);
}

// The lucky box: a highlight runs around eight prizes and stops on one. A video buys a second spin.
class SpinRewardDialog final : public DialogBase {
  DialogType GetDialogType() const override { return DialogType::SpinRewardDialog; }
  bool Closable() const override { return false; }

  void Initialize(const DialogContextRef& context) override {
    DialogBase::Initialize(context);
    spinButton = Find<VideoButton>("SpinButton");
    OnClick("SpinButton", &SpinRewardDialog::OnSpinClicked);
    OnClick("OkButton", &SpinRewardDialog::OnSpinOkClicked);
    OnClick("CloseButton", &SpinRewardDialog::OnCloseBtnClicked);
    itemValues = LuckyBox::GenerateItemValues();
    GenerateItems();
    const Handle<Node> dialogContainer = Find("Box");
    dialogContainer->SetScale(0);
    ScaleTo(dialogContainer, 1, kOpenTime).With(Ease::OutBack).Unscaled().Play(this);
    lastTime = Clock::RealTime();
    Spin();
    AppHintRewardAd::LevelClear.LoadAd();
    Reg::EventDispatcher.AddEventListener(AppEventType::LevelClearLoaded, HANDLER(OnVideoLoaded));
    VideoReward::Listen(*this, AppEventType::LevelClearRewarded, AppEventType::LevelClearClosed,
                        [this] { Spin(); });
  }

  // Closing before the payment cancels it and gives up the coins that Spin had owed.
  void WillClose() override {
    isSpinning = false;
    payment.Stop();
    HeldReward::Of(*this).Forfeit();
  }

  // Tiles and values share their indices; spinTargetIndex is used for both.
  void GenerateItems() {
    for (const SpinRewardItemValue& value : itemValues) {
      items.push_back(Instantiate<SpinRewardItem>("Pieces/SpinRewardItem", Find("Tiles")));
      items.back()->SetItemValue(value);
    }
  }

  void Spin() {
    spinButton->SetActive(false);
    const float draw = Random::Shared().Range(0.f, LuckyBox::TotalChance(itemValues));
    spinTargetIndex = LuckyBox::Winner(itemValues, draw);
    // Drawn now, so a game killed while the tiles turn pays the coins on its next start.
    const SpinRewardItemValue& prize = itemValues[spinTargetIndex];
    if (prize.itemType == SpinRewardItemType::CoinPack) HeldReward::Of(*this).Owe(prize.itemValue);
    ++spinTimes;
    // selectedSortItemIndex is left alone, so a second spin runs on from the tile where the first
    // one stopped.
    switchCount = 0;
    switchDuration = DURATION;
    isSpinning = true;
  }

  // Makes at most one move a frame, so a long frame is not caught up. While idle it keeps lastTime
  // current, and a new spin's first move thus waits a full step.
  void Update() override {
    if (isSpinning && Clock::RealTime() - lastTime < switchDuration) return;
    lastTime = Clock::RealTime();
    if (isSpinning) MoveHighlight();
  }

  // Counted from 0, moves up to 24 keep the 0.08 s step; each later one adds 0.025 s. From move 35
  // on, reaching the target stops the spin. In a first spin move 35 lights position 35 % 8 = 3,
  // tile 5, while a target of tile 2 is reached at move 42. The target must be in indexSortList,
  // which leaves out 4, or the spin would never end.
  void MoveHighlight() {
    selectedSortItemIndex = (selectedSortItemIndex + 1) % static_cast<int>(indexSortList.size());
    const int selectedItemIndex = indexSortList[selectedSortItemIndex];
    for (const int tile : indexSortList) items[tile]->SetSelected(tile == selectedItemIndex);
    if (switchCount >= kMovesAtFullSpeed) switchDuration += kSlowdown;
    if (switchCount >= kLeastMoves && selectedItemIndex == spinTargetIndex) OnSpinStopped();
    ++switchCount;
  }

  void OnSpinStopped() {
    isSpinning = false;
    items[spinTargetIndex]->StartBlinking();
    payment = Timer::ScheduleRealtime(
        kPayDelay, [this] { GetReward(); }, this);
    Report("stop", std::to_string(spinTargetIndex));
  }

  void GetReward() {
    SpinRewardItemValue& prize = itemValues[spinTargetIndex];
    // Takes the won prize's weight out of a second draw, which uses the same values.
    prize.chance = 0;
    const bool canSpinAgain = spinTimes < kMostSpins;
    if (prize.itemType == SpinRewardItemType::EscapeObject) {
      // For an EscapeObject itemValue is a boost's id, for a CoinPack a number of coins. The id
      // must be known to GiftManager, as the result is dereferenced at once.
      const BoostObject& boost = *GiftManager::Instance().GetboostObjectbyId(prize.itemValue);
      DialogManager::ShowDialog(DialogType::GiftRemindDialog, GiftRemindDialogContext(boost));
      LuckyBox::ExtendBoost(boost, GameData::CurrentLevel);
      AfterGetReward(canSpinAgain, false);
    } else if (prize.itemType == SpinRewardItemType::CoinPack) {
      HeldReward::Of(*this).Pay(prize.itemValue, [box = Handle(this), canSpinAgain] {
        // The dialog may be gone by the time this runs.
        if (box) box->AfterGetReward(canSpinAgain, !canSpinAgain);
      });
    }
  }

  // After the last spin a boost closes the box at once, since it has a dialog of its own; coins
  // leave the box open with an OK button.
  void AfterGetReward(bool canSpinAgain, bool isDelayClose) {
    if (canSpinAgain) {
      const bool isReady = AppHintRewardAd::LevelClear.IsLoadedWhenShow();
      spinButton->SetActive(true);
      spinButton->ShowReady(isReady);
      Report("show_spin_again", isReady ? "True" : "False");
    } else if (isDelayClose) {
      Find("OkButton")->SetActive(true);
    } else {
      Close();
    }
  }

  // Spins nothing itself: the reward listener set in Initialize does. Without a ready video the
  // won tile keeps blinking.
  void OnSpinClicked() {
    const bool isReady = AppHintRewardAd::LevelClear.IsLoadedWhenShow();
    if (isReady) {
      items[spinTargetIndex]->StopBlinking();
      VideoController::TryLookVideo(VideoController::levelClear);
    } else {
      DialogManager::ShowToast("Ads Not Ready!");
    }
    Report("click_spin_again", isReady ? "True" : "False");
    FirebaseAnalyticsUtil::recordUserBehavior("Luckyspin_spinagain");
  }

  void OnVideoLoaded() {
    // The button is hidden while a spin runs; AfterGetReward then asks for the video's state
    // itself.
    if (!spinButton->GetNode().IsActive()) return;
    spinButton->ShowReady(true);
    Report("show_spin_again", "wait_loaded");
  }

  void OnSpinOkClicked() {
    Close();
    FirebaseAnalyticsUtil::recordUserBehavior("Luckyspin_ok");
  }

  void OnCloseBtnClicked() {
    Close();
    FirebaseAnalyticsUtil::recordUserBehavior("Luckyspin_close");
  }

  Handle<VideoButton> spinButton;
  LuckyBox::Prizes itemValues;
  std::vector<Handle<SpinRewardItem>> items;
  RoutineHandle payment;
  double lastTime = 0;
  int selectedSortItemIndex = -1;
  int spinTargetIndex = 0;
  float switchDuration = DURATION;
  int switchCount = 0;
  bool isSpinning = false;
  int spinTimes = 0;
};

REGISTER_COMPONENT(SpinRewardDialog);

}  // namespace
}  // namespace brisvane
