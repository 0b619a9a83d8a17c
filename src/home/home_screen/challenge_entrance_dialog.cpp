/*
 * Offers three play modes, each locked until the player has passed its level. Initialize passes
 * every mode through Offer, which sets the look of its button and connects the click handler if
 * the mode is open. The first and third handlers start their mode, report the choice and close the
 * dialog.
 */
#include "frame/dialogs/dialog_manager.h"
#include "frame/reg.h"
#include "frame/scenes/scene_navigator.h"
#include "story/rules/challenge_game_data.h"
#include "story/rules/game_data.h"

namespace brisvane {
namespace {

constexpr int unlockChallengeOneLevel = 10;
constexpr int unlockChallengeTwoLevel = 3000;
constexpr int unlockChallengeThreeLevel = 30;

void Report(const char* action, const char* label = "") {
  Reg::PlatformAPI->ReportEvent("play_mode_dialog", action, label);
}

// The choice of play modes beside the story.
class ChallengeEntranceDialog final : public StoryIpadAdaptedOpeDialogBase {
  DialogType GetDialogType() const override { return DialogType::ChallengeEntranceDialog; }

  void Initialize(const DialogContextRef& context) override {
    DialogBase::Initialize(context);
    Offer("SideStoryButton", unlockChallengeOneLevel, &ChallengeEntranceDialog::OnChallengeOneClicked);
    Offer("VoyageButton", unlockChallengeTwoLevel, &ChallengeEntranceDialog::OnChallengeTwoClicked);
    Offer("DailyButton", unlockChallengeThreeLevel, &ChallengeEntranceDialog::OnChallengeThreeClicked);
    OnClick("CloseButton", &ChallengeEntranceDialog::OnCloseClicked);
    Report("show");
  }

  void Offer(std::string_view name, int unlockLevel, void (ChallengeEntranceDialog::*handler)()) {
    const Handle<Button> button = Find<Button>(name);
    // The level itself must be passed: with an unlock level of 10, a highest passed level of 9 is
    // locked and 10 is open.
    const bool isLocked = GameData::MaxPassedLevel < unlockLevel;
    button->SetInteractable(!isLocked);
    button->Find("Blurb")->SetActive(!isLocked);
    button->Find("LockBg")->SetActive(isLocked);
    button->Find<Text>("LockText")->SetText(fmt::format("Complete level {} to unlock", unlockLevel));
    // A locked button gets no handler at all, besides being made not interactable. The state is
    // worked out once, when the dialog is initialized.
    if (!isLocked) OnClick(name, handler);
  }

  void OnCloseClicked() {
    Close();
    Report("close");
  }

  void OnChallengeOneClicked() {
    SceneNavigator::GoSideStory(TransitionType::Blind);
    Report("sidestory");
    Close();
  }

  // This mode lies beyond the last level, and has nothing to open.
  void OnChallengeTwoClicked() {}

  void OnChallengeThreeClicked() {
    // Asked once and kept, so the screen that opens and the label that is reported agree: a new
    // day goes to the challenge with "1", otherwise the reward dialog opens with "0".
    const bool isNewDay = ChallengeGameData::ContinueToPlay();
    if (isNewDay) {
      SceneNavigator::GoChallenge(TransitionType::Blind);
    } else {
      DialogManager::ShowDialog(DialogType::ChallengeRewardDialog, DialogContext("Home"));
    }
    Report("daily", isNewDay ? "1" : "0");
    Close();
  }
};

REGISTER_COMPONENT(ChallengeEntranceDialog);

}  // namespace
}  // namespace brisvane
