/*
 * Declares the single access point for effects and music. Effects go through two sources of their
 * own, so stopping or pausing soundEffect leaves soundAuxiliary playing. Music goes through an
 * AudioFader found in Created, so no music call may come before that.
 */
#pragma once

#include "frame/audio/audio_fader.h"
#include "frame/base/singleton.h"
#include "frame/prelude.h"

namespace brisvane {

// The game's music and effect sources. Paths are content paths: "Sound/Button".
class AudioManager : public MonoSingleton<AudioManager> {
 public:
  // By path, only while the player's sound switch is on.
  void PlaySoundEffect(std::string_view path, float volume);
  // Does not ask the sound switch and sets no volume, so the source keeps the volume of the last
  // call by path.
  void PlaySoundEffect(const AudioClip& clip) { soundEffect.PlayOneShot(clip); }
  void PlaySoundAuxiliary(std::string_view path, float volume);
  void PlaySoundAuxiliary(const AudioClip& clip) { soundAuxiliary.PlayOneShot(clip); }
  void StopSoundEffect() { soundEffect.Stop(); }
  void PauseSoundEffect() { soundEffect.Pause(); }
  void ResumeSoundEffect() { soundEffect.Resume(); }
  // Effects only: the music ignores the listener's volume.
  void MuteSound(bool muted);

  void PlayBackgroundMusic(std::string_view path, float soundValue, bool isFadeIn);
  void PlayBackgroundMusic(AudioClip clip, float soundValue, bool isFadeIn);
  void CrossChangeBackgroundMusic(std::string_view path, float soundValue, float mainFadeTime,
                                  float auxiliaryFadeTime);
  void FadeBackgroundMusic(float volume, float seconds);
  void BackgroundMusicFadeDown(float volume);
  // Same call as down: the direction follows from the volume, so from 0.3 a target of 1 rises.
  void BackgroundMusicFadeUp(float volume) { BackgroundMusicFadeDown(volume); }
  void StopBackgroundMusic() { backgroundMusic->Stop(); }
  void PauseBackgroundMusic() { backgroundMusic->Pause(); }
  void ResumeBackgroundMusic();
  // Reaches the main source alone; a track fading out on the auxiliary one keeps its own mute
  // state.
  void MuteBackgroundMusic(bool muted) { backgroundMusic->SetMute(muted); }
  const AudioFader& BackgroundMusic() const { return *backgroundMusic; }

  bool TryGetCacheAudioClip(std::string_view name, AudioClip& clip) const;

 private:
  void Configure(const Json& settings) override;
  void Created() override;

  Handle<AudioFader> backgroundMusic;
  AudioSource soundEffect;
  AudioSource soundAuxiliary;
  std::vector<AudioClip> cacheAudioClips;
};

}  // namespace brisvane
