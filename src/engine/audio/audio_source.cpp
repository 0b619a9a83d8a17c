/*
 * Keeps each sound it starts as a voice shared with the mixer plus a stopwatch, and asks the
 * stopwatch, not the mixer, whether the sound is under way. Play and PlayOneShot get that pair
 * from Start and store it; the setters write to the voices, which the mixer reads as it plays.
 * Dropping a pair stops its sound, because the mixer is then the last holder of the voice.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"

namespace engine {
namespace {

// A shower of coins must not bury the mixer: the oldest one-shots give way.
constexpr size_t kMostOneShots = 24;

}  // namespace

bool AudioSource::Playback::HasEnded() const { return !voice->loops && watch.Seconds() >= length; }

template <class Visit>
void AudioSource::ForEachPlayback(Visit visit) {
  if (track) visit(*track);
  std::ranges::for_each(oneShots, visit);
}

void AudioSource::SetClip(AudioClip value) {
  track.reset();
  clip = std::move(value);
}

void AudioSource::Play() {
  if (!clip) return;
  track = Start(clip, loops);
  Announce(clip, loops);
}

void AudioSource::PlayOneShot(const AudioClip& shot) {
  if (!shot) return;
  // Ended one-shots go first, so that they do not push out one that is still sounding.
  std::erase_if(oneShots, [](const Playback& playback) { return playback.HasEnded(); });
  if (oneShots.size() == kMostOneShots) oneShots.erase(oneShots.begin());
  oneShots.push_back(Start(shot, false));
  Announce(shot, false);
}

void AudioSource::Stop() {
  track.reset();
  oneShots.clear();
}

void AudioSource::Pause() { SetPaused(true); }
void AudioSource::Resume() { SetPaused(false); }

bool AudioSource::IsPlaying() const {
  return (track && track->IsPlaying()) || std::ranges::any_of(oneShots, &Playback::IsPlaying);
}

float AudioSource::Time() const {
  // A zero length would make fmod give NaN.
  if (!track || track->HasEnded() || track->length <= 0) return 0;
  return static_cast<float>(std::fmod(track->watch.Seconds(), track->length));
}

void AudioSource::SetVolume(float value) {
  volume = std::clamp(value, 0.f, 1.f);
  ApplyVolumeToAll();
}

void AudioSource::SetMuted(bool value) {
  muted = value;
  ApplyVolumeToAll();
}

void AudioSource::SetIgnoresListenerVolume(bool value) {
  ignoresListenerVolume = value;
  ApplyVolumeToAll();
}

void AudioSource::SetLoops(bool value) {
  loops = value;
  if (!track || track->HasEnded()) return;
  // Must come before the voice's flag changes: with looping off, a 3 s clip at 7.5 s counts as
  // ended, and Time would give 0 instead of 1.5.
  track->watch.SetSeconds(Time());  // The round under way plays to its end.
  track->voice->loops = loops;
}

AudioSource::Playback AudioSource::Start(const AudioClip& sound, bool looping) const {
  Playback playback{std::make_shared<Voice>(), sound.Length()};
  playback.watch.SetRunning(true);
  playback.voice->loops = looping;
  // Set before Add, which takes the channel's starting gain from the voice.
  ApplyVolume(*playback.voice);
  // Without a mixer or a stream the stopwatch still runs, so IsPlaying and Time answer as usual.
  if (Mixer* mixer = Audio::GetMixer()) {
    if (auto stream = sound.OpenStream()) mixer->Add(std::move(stream), playback.voice);
  }
  return playback;
}

void AudioSource::Announce(const AudioClip& sound, bool looping) const {
  Audio::Played().Emit({sound.Path(), volume, muted, looping});
}

// Reaches the playbacks held now; a sound started afterwards runs at once.
void AudioSource::SetPaused(bool paused) {
  ForEachPlayback([paused](Playback& playback) {
    playback.watch.SetRunning(!paused);
    playback.voice->paused = paused;
  });
}

void AudioSource::ApplyVolume(Voice& voice) const {
  voice.volume = muted ? 0 : volume;
  voice.ignoresListenerVolume = ignoresListenerVolume;
}

void AudioSource::ApplyVolumeToAll() {
  ForEachPlayback([this](Playback& playback) { ApplyVolume(*playback.voice); });
}

}  // namespace engine
