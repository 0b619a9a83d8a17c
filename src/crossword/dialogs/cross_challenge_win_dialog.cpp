/*
 * Celebrates a finished crossword level with a sound and an entrance animation. Its Continue
 * button closes it and opens the streak reward dialog, which does the paying; nothing is credited
 * here.
 */
#include "crossword/dialogs/cross_challenge_reward_context.h"
#include "frame/audio/sound_helper.h"
#include "frame/dialogs/dialog_manager.h"
#include "home/notices/swell.h"

namespace brisvane::CrossChallenge {
namespace {

constexpr float kTitleDelay = 0.3f;

class CrossChallengeWinDialog final : public StoryIpadAdaptedOpeDialogBaseOf<DialogContext> {
 public:
  DialogType GetDialogType() const override { return DialogType::CrossChallengeWinDialog; }
  // Continue is the step that opens the reward dialog, so an escape must not skip it.
  bool ShouldCloseOnEscape() const override { return false; }

  void Initialize(const DialogContextRef& context) override {
    DialogBaseOf::Initialize(context);
    ShowAni();
    OnClick("ContinueButton", &CrossChallengeWinDialog::OnContinueClicked);
    SoundHelper::PlaySound(SoundConstants::LEVEL_CLEAR);
  }

 private:
  void ShowAni() {
    // The three run side by side: the crown starts at once, and both parts of the title share a
    // delay of 0.3 seconds.
    Sequence()
        .Append(Swell(Find("Crown"), 0))
        .Join(Swell(Find("TitleImage"), kTitleDelay))
        .Join(Swell(Find("TitleText"), kTitleDelay))
        .Play(this);
  }

  void OnContinueClicked() {
    SoundHelper::Button();
    Close();
    // The `true` asks for today's reward; the reward dialog still checks that it was not claimed
    // today.
    DialogManager::ShowDialog(DialogType::CrossChallengeRewardDialog,
                              CrossChallengeRewardContext(true, "CrossChallenge"));
  }
};

REGISTER_COMPONENT(CrossChallengeWinDialog);

}  // namespace
}  // namespace brisvane::CrossChallenge
