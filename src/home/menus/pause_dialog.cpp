/*
 * Offers to continue, go home or open the level list, and holds switches for music and button
 * sounds. The switches start from GameOptions and change it through the shared flip functions.
 * Their actions are registered under this dialog and taken off again in WillClose.
 */
#include "frame/dialogs/dialog_manager.h"
#include "frame/scenes/scene_navigator.h"
#include "frame/widgets/toggles.h"
#include "home/chapters/story_grid.h"
#include "home/menus/audio_switches.h"

namespace brisvane {
namespace {

class PauseDialog final : public StoryIpadAdaptedOpeDialogBase {
  DialogType GetDialogType() const override { return DialogType::PauseDialog; }

  void Initialize(const DialogContextRef& context) override {
    DialogBase::Initialize(context);
    OnClick("ContinueButton", &PauseDialog::OnContinueClicked);
    OnClick("CloseButton", &PauseDialog::OnContinueClicked);
    OnClick("HomeButton", &PauseDialog::OnHomeClicked);
    OnClick("LevelListButton", &PauseDialog::OnLevelListClicked);
    musicBtnSwitch = BindSwitch("MusicBtnSwitch", GameOptions::Instance().IsBgMusicOn(), FlipMusic);
    audioBtnSwitch = BindSwitch("AudioBtnSwitch", GameOptions::Instance().IsBtnSoundOn(), FlipButtonSounds);
    // FlipButtonSounds plays the click itself, after the change, so the button's own sound is
    // turned off.
    Quiet(audioBtnSwitch->Find<Button>(""));
  }

  Handle<ToggleButton> BindSwitch(std::string_view name, bool on, bool (*flip)()) {
    const Handle<ToggleButton> control = Find<ToggleButton>(name);
    control->Reset(on);
    // The flip changes the stored option and returns the new state, so the switch shows what was
    // stored and not what it guesses from the tap.
    control->RegisterAction(this, [control, flip] { control->Reset(flip()); });
    return control;
  }

  void WillClose() override {
    // The handles are empty if the dialog closes before Initialize has bound them.
    if (musicBtnSwitch) musicBtnSwitch->UnregisterAction(this);
    if (audioBtnSwitch) audioBtnSwitch->UnregisterAction(this);
  }

  // The back key leaves the game paused, with the dialog on the stack.
  bool Closable() const override { return false; }

  void OnContinueClicked() { Close(); }

  void OnHomeClicked() {
    // Closed without waiting, before the scene change begins.
    CloseImmediate();
    SceneNavigator::GoHome(false, TransitionType::Blind);
  }

  void OnLevelListClicked() {
    OpenStoryGridOfCurrentLevel();
    CloseImmediate();
  }

  Handle<ToggleButton> musicBtnSwitch;
  Handle<ToggleButton> audioBtnSwitch;
};

REGISTER_COMPONENT(PauseDialog);

}  // namespace
}  // namespace brisvane
