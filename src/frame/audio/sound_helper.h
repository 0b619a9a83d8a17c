/*
 * Gives common game sounds a name and a volume in one place. The named effect helpers end in
 * PlaySound, which uses the manager's main effect source; PlaySoundAuxiliary uses the second one,
 * and the music calls reach the fader. All are static and hold no state, so what they need is that
 * AudioManager::Instance is set.
 */
#pragma once

#include "frame/audio/sound_constants.h"
#include "frame/prelude.h"

namespace brisvane {

// Plays sounds and music by their names under Sound/, as the player's options allow.
class SoundHelper {
 public:
  static constexpr float BUTTON_VOLUME = 0.6f;

  static void PlaySound(std::string_view name, float volume = 1);
  static void PlaySoundAuxiliary(std::string_view name, float volume = 1);
  static void ChangeBackgroundMusic(std::string_view name, float volume, bool isFadeIn);
  static void CrossChangeBackgroundMusic(std::string_view name, float volume, float mainFadeTime,
                                         float auxiliaryFadeTime);
  // The cross-fade of every scene's music as the scene opens, and of the wheel's into and out of a match.
  static void CrossToSceneMusic(std::string_view name) {
    // The new track is at full volume after 0.8 seconds, while the old one takes 1 second to reach
    // the auxiliary volume and is then stopped.
    constexpr float kMusicFade = 0.8f;
    constexpr float kOldMusicFade = 1;
    CrossChangeBackgroundMusic(name, 1, kMusicFade, kOldMusicFade);
  }

  static void DialogAppear() { PlaySound("DialogAppear", kQuiet); }
  static void DialogHide() { PlaySound("DialogHide", kQuiet); }
  // Shares the dialog's sound, so changing DialogAppear changes both.
  static void Open() { DialogAppear(); }
  static void Close() { DialogHide(); }
  static void Button() { PlaySound("Button", kSoft); }
  static void Collect() { PlaySound("Collect", kSoft); }
  static void Shuffle() { PlaySound("Shuffle", kSoft); }
  static void Illegal() { PlaySound("IllegalWord"); }
  static void CorrectWord() { PlaySound("CorrectWord"); }
  static void Win() { PlaySound("Finish"); }
  static void PressLetter() { PlaySound("Press"); }
  static void PressLetterBack() { PlaySound("PressLetterBack"); }
  // Link(3) plays "Sound/Link3". The temporary string lives until PlaySound returns, which covers
  // its string_view.
  static void Link(int letterNum) { PlaySound(SoundConstants::LINK + std::to_string(letterNum)); }
  static void LinkBack(int letterNum) { PlaySound(SoundConstants::LINK_BACK + std::to_string(letterNum)); }
  static void DailyBonusHammer() { PlaySound(SoundConstants::DAILY_BONUS_HAMMER); }
  static void DailyBonusHammerWave() { PlaySound(SoundConstants::DAILY_BONUS_HAMMER_WAVE); }

 private:
  static constexpr float kQuiet = 0.4f;
  static constexpr float kSoft = 0.8f;
};

}  // namespace brisvane
