// The two switches that the settings and the pause dialog share. Each returns its new state.
#pragma once

#include "frame/audio/audio_manager.h"
#include "frame/audio/button_sounds.h"
#include "frame/audio/sound_helper.h"
#include "frame/prelude.h"
#include "story/rules/game_options.h"

namespace brisvane {

inline bool FlipMusic() {
  const bool on = !GameOptions::Instance().IsBgMusicOn();
  GameOptions::Instance().SetIsBgMusicOn(on);
  AudioManager::Instance->MuteBackgroundMusic(!on);
  return on;
}

// The click comes last, so that it is heard only when sounds are now on. The switch that calls it
// is a quiet button.
inline bool FlipButtonSounds() {
  const bool on = !GameOptions::Instance().IsBtnSoundOn();
  GameOptions::Instance().SetIsBtnSoundOn(on);
  SoundHelper::Button();
  return on;
}

}  // namespace brisvane
