#pragma once

#include "engine/audio/audio_source.h"
#include "frame/prelude.h"

namespace brisvane {

// The music player: two sources, so that one track can fade into the next.
class AudioFader : public Component {
 public:
  static constexpr float defaultFadeTime = 0.25f;

  // What the current track plays at, or fades to.
  float soundVolume = 1;

  bool IsMute() const { return mainAudio.IsMuted(); }
  void SetMute(bool muted) { mainAudio.SetMuted(muted); }
  bool IsFading() const { return fade.IsPlaying(); }
  const AudioSource& MainAudio() const { return mainAudio; }
  const AudioSource& AuxiliaryAudio() const { return auxiliaryAudio; }

  void PlayWithoutFade(AudioClip clip);
  void FadeByClip(AudioClip clip, float time, Ease ease);
  void FadeOnly(float time, Ease ease);
  void CrossFade(AudioClip clip, float mainFadeTime, float auxiliaryFadeTime, Ease mainFadeEase,
                 Ease auxiliaryFadeEase);
  void Stop();
  void StopAuxiliaryAudio();
  void Pause() { mainAudio.Pause(); }
  void Resume() { mainAudio.Resume(); }

 private:
  void Configure(const Json& settings) override;
  void ResetFadeSequence();
  void StartTrack(AudioClip clip, float volume);
  void DoFade(float time, Ease ease);

  AudioSource mainAudio;
  AudioSource auxiliaryAudio;
  float auxiliaryAudioVolume = 0;
  Tween fade;
};

}  // namespace brisvane
