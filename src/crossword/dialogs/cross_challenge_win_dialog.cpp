#include "crossword/dialogs/cross_challenge_reward_context.h"
#include "frame/audio/sound_helper.h"
#include "frame/dialogs/dialog_manager.h"

namespace brisvane::CrossChallenge {
namespace {

constexpr float kTitleDelay = 0.3f;

Tween DoScale(NodeRef element, float delay) {
  constexpr float kPeak = 1.2f, kSwellTime = 0.3f, kSettleTime = 0.2f;
  return Sequence()
      .Interval(delay)
      .Append(ScaleTo(element, kPeak, kSwellTime))
      .Append(ScaleTo(element, 1, kSettleTime).With(Ease::OutBack));
}

class CrossChallengeWinDialog final : public StoryIpadAdaptedOpeDialogBaseOf<DialogContext> {
 public:
  DialogType GetDialogType() const override { return DialogType::CrossChallengeWinDialog; }
  bool ShouldCloseOnEscape() const override { return false; }

  void Initialize(const DialogContextRef& context) override {
    DialogBaseOf::Initialize(context);
    ShowAni();
    OnClick("ContinueButton", &CrossChallengeWinDialog::OnContinueClicked);
    SoundHelper::PlaySound(SoundConstants::LEVEL_CLEAR);
  }

 private:
  void ShowAni() {
    Sequence()
        .Append(DoScale(Find("Crown"), 0))
        .Join(DoScale(Find("TitleImage"), kTitleDelay))
        .Join(DoScale(Find("TitleText"), kTitleDelay))
        .Play(this);
  }

  void OnContinueClicked() {
    SoundHelper::Button();
    Close();
    DialogManager::ShowDialog(DialogType::CrossChallengeRewardDialog,
                              CrossChallengeRewardContext(true, "CrossChallenge"));
  }
};

REGISTER_COMPONENT(CrossChallengeWinDialog);

}  // namespace
}  // namespace brisvane::CrossChallenge
