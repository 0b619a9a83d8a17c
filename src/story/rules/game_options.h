#pragma once

#include "frame/prelude.h"

namespace brisvane {

// The player's switches. The host keeps the one for notifications; the others are saved here.
class GameOptions {
 public:
  static GameOptions& Instance();

  bool IsBgMusicOn() const { return _isBgMusicOn; }
  bool IsBtnSoundOn() const { return _isBtnSoundOn; }
  bool IsHapticOn() const { return _isHapticOn; }
  bool IsNotificationOn() const { return isNotificationOn; }

  void SetIsBgMusicOn(bool on);
  void SetIsBtnSoundOn(bool on);
  void SetIsHapticOn(bool on);
  void SetIsNotificationOn(bool on);
  // Flips the music and the sounds, each from where it is.
  void ToggleSound();

 private:
  friend class RunState<GameOptions>;
  GameOptions();

  bool _isBgMusicOn;
  bool _isBtnSoundOn;
  bool _isHapticOn;
  bool isNotificationOn;
};

}  // namespace brisvane
