/*
 * Binds the panel's three buttons and slides the panel in and out while it fades. Created finds
 * the buttons, Initialize wires them and must run before the panel is used, and Dispose takes the
 * wiring off again. The sound and music handlers flip the toggle and the setting separately, so
 * both stay in step only because Initialize first sets the toggles from the settings.
 */
#include "frame/widgets/drop_down_menu.h"

#include "frame/audio/audio_manager.h"
#include "frame/audio/button_sounds.h"
#include "frame/audio/sound_helper.h"
#include "frame/game_hooks.h"
#include "frame/scenes/scene_navigator.h"

namespace brisvane {

REGISTER_COMPONENT(DropDownMenu);

namespace {

constexpr float kFadeTime = 0.1f;
constexpr float kSlideTime = 0.2f;

}  // namespace

void DropDownMenu::Created() {
  homeButton = Find<Button>("HomeButton");
  soundEffectButton = Find<ToggleButton>("SoundButton");
  musicButton = Find<ToggleButton>("MusicButton");
}

void DropDownMenu::Initialize() {
  // Disappear slides back to this point, so it has to be read before the first Appear moves the
  // panel.
  initPosition = GetNode().Position();
  soundEffectButton->Reset(GameHooks::Get().isSoundOn());
  musicButton->Reset(GameHooks::Get().isMusicOn());
  homeButton->clicked.Add(this, &DropDownMenu::OnHomeClicked);
  soundEffectButton->RegisterAction(this, [this] { OnAudioClicked(); });
  Quiet(soundEffectButton->Find<Button>(""));
  musicButton->RegisterAction(this, [this] { OnMusicClicked(); });
}

void DropDownMenu::Dispose() {
  homeButton->clicked.Clear();
  soundEffectButton->UnregisterAction(this);
  musicButton->UnregisterAction(this);
}

void DropDownMenu::Slide(float alpha, Vec2 position, bool animated) {
  // A tween still running would go on pulling at alpha and position, even after the direct setting
  // below.
  tweener.Kill();
  if (animated) {
    // Both start together, so the fade is over halfway through the slide.
    tweener =
        Sequence().Append(FadeTo(this, alpha, kFadeTime)).Join(MoveTo(this, position, kSlideTime)).Play(this);
  } else {
    GetNode().SetAlpha(alpha);
    GetNode().SetPosition(position);
  }
}

void DropDownMenu::OnHomeClicked() { SceneNavigator::GoHome(false, TransitionType::Blind); }

void DropDownMenu::OnAudioClicked() {
  soundEffectButton->Toggle();
  GameHooks::Get().setSoundOn(!GameHooks::Get().isSoundOn());
  // Last, so that the click is heard only when it turns the sound on.
  SoundHelper::Button();
}

void DropDownMenu::OnMusicClicked() {
  musicButton->Toggle();
  GameHooks::Get().setMusicOn(!GameHooks::Get().isMusicOn());
  // Read again after the change, so muting follows the new setting.
  AudioManager::Instance->MuteBackgroundMusic(!GameHooks::Get().isMusicOn());
}

}  // namespace brisvane
