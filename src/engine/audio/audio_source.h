#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/stopwatch.h"

namespace engine {

struct Voice;

// Plays one clip, and any number of one-shots over it, all at its volume. Its state follows the
// real-time clock and never the device. Its sounds stop when it is destroyed.
class AudioSource {
 public:
  AudioSource() = default;
  AudioSource(AudioSource&&) = default;
  AudioSource& operator=(AudioSource&&) = default;

  const AudioClip& Clip() const { return clip; }
  // Stops the clip that was playing.
  void SetClip(AudioClip value);

  // Starts the clip from its beginning.
  void Play();
  void PlayOneShot(const AudioClip& shot);
  // These three take in the one-shots too.
  void Stop();
  void Pause();
  void Resume();

  // Whether the clip or a one-shot is under way and not paused. A muted source still plays.
  bool IsPlaying() const;
  // Seconds into the clip; 0 when it has ended or is stopped.
  float Time() const;

  float Volume() const { return volume; }
  void SetVolume(float value);
  bool IsMuted() const { return muted; }
  void SetMuted(bool value);
  bool Loops() const { return loops; }
  void SetLoops(bool value);
  void SetIgnoresListenerVolume(bool value);

 private:
  struct Playback {
    std::shared_ptr<Voice> voice;
    float length = 0;
    Stopwatch watch;

    bool HasEnded() const;
    bool IsPlaying() const { return watch.IsRunning() && !HasEnded(); }
  };

  Playback Start(const AudioClip& sound, bool looping) const;
  void Announce(const AudioClip& sound, bool looping) const;
  void SetPaused(bool paused);
  void ApplyVolume(Voice& voice) const;
  void ApplyVolumeToAll();
  template <class Visit>
  void ForEachPlayback(Visit visit);

  AudioClip clip;
  std::optional<Playback> track;
  std::vector<Playback> oneShots;
  float volume = 1;
  bool muted = false;
  bool loops = false;
  bool ignoresListenerVolume = false;
};

}  // namespace engine
