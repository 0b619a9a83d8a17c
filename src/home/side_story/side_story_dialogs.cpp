// The invitation to the side story, and its ending.
#include "frame/dialogs/dialog_manager.h"
#include "frame/reg.h"
#include "frame/scenes/scene_navigator.h"
#include "home/drama/drama_player.h"
#include "home/rules/drama_manager.h"

namespace brisvane {
namespace {

// Asks whether to go to the side story. Two of its buttons refuse alike and the third goes there;
// both outcomes report under one event name, "0" for a refusal and "1" for a yes.
class PromptUnlockDialog final : public StoryIpadAdaptedOpeDialogBase {
  DialogType GetDialogType() const override { return DialogType::PromptUnlockDialog; }

  void Initialize(const DialogContextRef& context) override {
    DialogBase::Initialize(context);
    OnClick("CloseButton", &PromptUnlockDialog::OnCloseClick);
    OnClick("NotNowButton", &PromptUnlockDialog::OnCloseClick);
    OnClick("YesGoButton", &PromptUnlockDialog::OnYesgoClick);
  }

  void OnCloseClick() {
    Close();
    Reg::PlatformAPI->ReportEvent("unlock_tip", "0", "");
  }

  void OnYesgoClick() {
    SceneNavigator::GoSideStory(TransitionType::Blind);
    Reg::PlatformAPI->ReportEvent("unlock_tip", "1", "");
  }
};

// Comes and goes behind the blind. The back key closes it, and a second one leaves the scene.
class EndingDialog : public DialogBaseOf<DramaContext> {
  // Reports the dialog closed at once, without an animation of its own, as the blind covers the
  // change.
  void DoCloseAction() override { DidClose(); }
};

class SideStoryCorridorAnimDialog final : public EndingDialog {
  DialogType GetDialogType() const override { return DialogType::SideStoryCorridorAnimDialog; }

  void Initialize(const DialogContextRef& context) override {
    DialogBaseOf::Initialize(context);
    player = DramaPlayer(this, this, [this](const DramaStepVO&) { OnDramaCompleted(); });
  }

  void DoOpenAction() override {
    const DramaRef drama = DramaManager::GetDramaVoByTag("S00007");
    // Without a drama under this tag there is no playback whose end could be waited for, so the
    // ending follows at once and the dialog does not stay up.
    drama ? player.PlayDramas(drama->Steps) : OnDramaCompleted();
  }

  void OnDramaCompleted() {
    // The swap runs in the transition's callback: this dialog closes first, then the end dialog
    // takes its place.
    TransitionBase::DoTransition(TransitionType::Blind, Guard([this] {
                                   Close();
                                   DialogManager::ShowDialog(DialogType::SideStoryEndDialog);
                                 }));
  }

  DramaPlayer player;
};

class SideStoryEndDialog final : public EndingDialog {
  DialogType GetDialogType() const override { return DialogType::SideStoryEndDialog; }
  void DoOpenAction() override {}

  void Initialize(const DialogContextRef& context) override {
    DialogBaseOf::Initialize(context);
    OnClick("ContinueButton", &SideStoryEndDialog::OnContinueClicked);
  }

  void OnContinueClicked() {
    // The blind is already the transition here, so GoHome is told to add none of its own.
    TransitionBase::DoTransition(TransitionType::Blind,
                                 [] { SceneNavigator::GoHome(false, TransitionType::None); });
  }
};

// The classes are local to this file, so the registration is what makes them known outside it.
REGISTER_COMPONENT(PromptUnlockDialog);
REGISTER_COMPONENT(SideStoryCorridorAnimDialog);
REGISTER_COMPONENT(SideStoryEndDialog);

}  // namespace
}  // namespace brisvane
