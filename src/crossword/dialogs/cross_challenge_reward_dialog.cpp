#include "crossword/dialogs/cross_challenge_reward_context.h"
#include "crossword/rules/cross_game_data.h"
#include "crossword/rules/cross_streak.h"
#include "frame/audio/sound_helper.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/reg.h"
#include "frame/scenes/scene_navigator.h"
#include "frame/time/time_util.h"
#include "frame/widgets/streak_cards.h"
#include "home/notices/add_diamonds_dialog.h"
#include "story/rules/debts.h"

namespace brisvane::CrossChallenge {
namespace {

constexpr float kClaimDelay = 0.5f;
constexpr int kSecondsPerDay = 24 * 60 * 60;
// The band above the buttons that holds the countdown.
constexpr float kCountdownBand = 120;

// Shows the streak, pays today's reward after a win, and counts down to the next level.
class CrossChallengeRewardDialog final : public StoryIpadAdaptedOpeDialogBaseOf<CrossChallengeRewardContext> {
 public:
  DialogType GetDialogType() const override { return DialogType::CrossChallengeRewardDialog; }

  void Initialize(const DialogContextRef& context) override {
    DialogBaseOf::Initialize(context);
    OnClick("HomeButton", &CrossChallengeRewardDialog::OnHomeClick);
    OnClick("ContinueButton", &CrossChallengeRewardDialog::OnContinueClick);
    OnClick("ShopButton", &CrossChallengeRewardDialog::OnShopClick);
    fullHeight = Find("Panel")->Size().y;
    const int today = CrossStreak::Today();
    const bool showsTheWeek = ShowStreakCards(GetNode(), CrossStreak::kRewards, today);
    if (showsTheWeek && Context().IsReward && CrossStreak::DaysSinceClaim() > 0) {
      willAddAmount = CrossStreak::kRewards[today - 1];
      Sequence().Interval(kClaimDelay).Call([this] { ClaimReward(true); }).Play(this);
    }
    CheckTime();
  }

  void OnEscapeClose() override {
    DialogBaseOf::OnEscapeClose();
    SceneNavigator::GoHome(false, TransitionType::Blind);
  }

 private:
  void ClaimReward(bool animated) {
    const int amount = std::exchange(willAddAmount, 0);
    if (amount == 0) return;
    // Owed in the save that counts the day, so that a kill keeps both or neither.
    std::string debt = Debts::Owe("cross_streak", amount);
    CrossStreak::RecordClaim();
    animated ? AddDiamondsDialog::Pay(std::move(debt)) : void(Debts::Pay(debt));
    CheckTime();
  }

  void CheckTime() {
    isCountingDown = CrossStreak::SecondsToNextLevel() > 0;
    Find<Text>("ContinueButton/Label")->SetText("Continue");
    ShowCountdown();
    Update();
  }

  // Read from the clock each time: frames do not run while the app is paused.
  void Update() override {
    if (!isCountingDown) return;
    const int remainingTime = CrossStreak::SecondsToNextLevel();
    isCountingDown = remainingTime > 0;
    ShowCountdown();
    Find<Text>("Countdown/Label")->SetText(TimeUtil::TimeFormatInHrsMinSec(remainingTime % kSecondsPerDay));
    if (!isCountingDown) Find<Text>("ContinueButton/Label")->SetText("Play");
  }

  // Without its countdown the panel closes up the band that held it.
  void ShowCountdown() {
    Find("Countdown")->SetActive(isCountingDown);
    Find("Panel")->SetHeight(isCountingDown ? fullHeight : fullHeight - kCountdownBand);
  }

  void WillClose() override { ClaimReward(false); }
  void Destroyed() override { ClaimReward(false); }

  void OnContinueClick() {
    SoundHelper::Button();
    isCountingDown ? SceneNavigator::GoGame(TransitionType::None)
                   : SceneNavigator::GoCrossChallenge(TransitionType::Blind);
    Reg::PlatformAPI->ReportEvent("cross", "continue", CrossGameData::GetPlayerLabel());
  }

  void OnHomeClick() {
    SoundHelper::Button();
    SceneNavigator::GoHome(false, TransitionType::None);
  }

  void OnShopClick() {
    SoundHelper::Button();
    DialogManager::ShowDialog(DialogType::ShopDialog, DialogContext("ChallengeReward"));
  }

  int willAddAmount = 0;
  bool isCountingDown = false;
  float fullHeight = 0;
};

REGISTER_COMPONENT(CrossChallengeRewardDialog);

}  // namespace
}  // namespace brisvane::CrossChallenge
