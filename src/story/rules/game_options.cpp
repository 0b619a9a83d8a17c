/*
 * Reads the player's switches into memory when the options are built, so getters touch neither the
 * store nor the host. Setters update the memory first and pass on only real changes.
 */
#include "story/rules/game_options.h"

#include "frame/reg.h"
#include "frame/storage/cplayer_prefs.h"
#include "frame/storage/pref_keys.h"

namespace brisvane {
namespace {

RunState<GameOptions> options;

void Switch(bool& current, const char* key, bool on) {
  // The exchange sets the new value and yields the old one, so setting a switch to what it already
  // is writes nothing.
  if (std::exchange(current, on) == on) return;
  CPlayerPrefs::SetBool(key, on);
  CPlayerPrefs::Save();
}

}  // namespace

GameOptions& GameOptions::Instance() { return *options; }

// A switch that was never saved starts on.
GameOptions::GameOptions()
    : _isBgMusicOn(CPlayerPrefs::GetBool(PrefKeys::OPTIONS_BG_MUSIC_ON, true)),
      _isBtnSoundOn(CPlayerPrefs::GetBool(PrefKeys::OPTIONS_BUTTON_SOUND_ON, true)),
      _isHapticOn(CPlayerPrefs::GetBool(PrefKeys::OPTIONS_HAPTIC_ON, true)),
      isNotificationOn(Reg::PlatformAPI->IsNotificationOn()) {}

void GameOptions::SetIsBgMusicOn(bool on) { Switch(_isBgMusicOn, PrefKeys::OPTIONS_BG_MUSIC_ON, on); }

void GameOptions::SetIsBtnSoundOn(bool on) { Switch(_isBtnSoundOn, PrefKeys::OPTIONS_BUTTON_SOUND_ON, on); }

void GameOptions::SetIsHapticOn(bool on) { Switch(_isHapticOn, PrefKeys::OPTIONS_HAPTIC_ON, on); }

void GameOptions::SetIsNotificationOn(bool on) {
  // The host is called only on a change, and nothing is stored here.
  if (std::exchange(isNotificationOn, on) != on) Reg::PlatformAPI->SetIsNotificationOn(on);
}

void GameOptions::ToggleSound() {
  SetIsBgMusicOn(!IsBgMusicOn());
  SetIsBtnSoundOn(!IsBtnSoundOn());
}

}  // namespace brisvane
