/*
 * Moves music between two sources under a single tween. A new fade kills the running one through
 * ResetFadeSequence, which also silences the auxiliary source, so two sequences never drive the
 * volumes at once. CrossFade swaps the sources, so mainAudio holds the newest track.
 */
#include "frame/audio/audio_fader.h"

namespace brisvane {

REGISTER_COMPONENT(AudioFader);

namespace {

// The start volume is read here, when the tween is built, so set the source's volume first. The
// setter holds a reference, so the source must outlive the tween.
Tween VolumeTo(AudioSource& source, float volume, float seconds) {
  return NumberTo(source.Volume(), volume, seconds, [&source](float value) { source.SetVolume(value); });
}

}  // namespace

void AudioFader::Configure(const Json& settings) {
  auxiliaryAudioVolume = settings["auxiliaryAudioVolume"].AsFloat();
  for (AudioSource* source : {&mainAudio, &auxiliaryAudio}) {
    source->SetIgnoresListenerVolume(true);
    source->SetLoops(settings["loop"].AsBool(true));
  }
}

// Nothing else would ever stop the outgoing track of a cross-fade that is cut short.
void AudioFader::ResetFadeSequence() {
  fade.Kill();
  StopAuxiliaryAudio();
}

void AudioFader::StartTrack(AudioClip clip, float volume) {
  mainAudio.SetClip(std::move(clip));
  mainAudio.SetVolume(volume);
  mainAudio.Play();
}

void AudioFader::DoFade(float time, Ease ease) {
  ResetFadeSequence();
  fade = Sequence().Append(VolumeTo(mainAudio, soundVolume, time)).With(ease).Play(this);
}

void AudioFader::PlayWithoutFade(AudioClip clip) { StartTrack(std::move(clip), soundVolume); }

void AudioFader::FadeByClip(AudioClip clip, float time, Ease ease) {
  // Silent first, so that DoFade's tween starts from 0.
  StartTrack(std::move(clip), 0);
  DoFade(time, ease);
}

void AudioFader::FadeOnly(float time, Ease ease) {
  if (mainAudio.Clip()) DoFade(time, ease);
}

// Both fades share one sequence, and so one ease: the later of the two.
void AudioFader::CrossFade(AudioClip clip, float mainFadeTime, float auxiliaryFadeTime, Ease,
                           Ease auxiliaryFadeEase) {
  // Must come before the swap: afterwards the auxiliary source is the playing track, and the reset
  // would cut it off.
  ResetFadeSequence();
  std::swap(mainAudio, auxiliaryAudio);
  StartTrack(std::move(clip), 0);
  fade = Sequence()
             .Append(VolumeTo(mainAudio, soundVolume, mainFadeTime))
             .Join(VolumeTo(auxiliaryAudio, auxiliaryAudioVolume, auxiliaryFadeTime))
             .With(auxiliaryFadeEase)
             .OnComplete([this] { auxiliaryAudio.Stop(); })
             .Play(this);
}

void AudioFader::Stop() {
  ResetFadeSequence();
  mainAudio.Stop();
  // The killed fade may have left the volume part way.
  mainAudio.SetVolume(soundVolume);
}

void AudioFader::StopAuxiliaryAudio() {
  auxiliaryAudio.Stop();
  auxiliaryAudio.SetVolume(0);
}

}  // namespace brisvane
