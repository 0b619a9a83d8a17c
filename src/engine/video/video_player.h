#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/signal.h"
#include "engine/core/stopwatch.h"
#include "engine/scene/component.h"
#include "engine/video/video_decoder.h"

namespace engine {

class Image;

// Plays a video file with its sound, in real time, on the Image of its node. It pauses when it is
// hidden or disabled. Settings: "loop".
class VideoPlayer : public Component {
 public:
  // Shows the first picture and waits for Play. A file that cannot be played shows nothing.
  bool Load(const std::string& path);
  bool IsLoaded() const { return decoder != nullptr; }

  // Goes on from where it was paused, or from the start once it has ended.
  void Play();
  void Pause();
  bool IsPlaying() const { return watch.IsRunning(); }
  double Time() const { return watch.Seconds(); }

  void SetLoops(bool value) { loops = value; }
  AudioSource& Sound() { return sound; }

  // At the end of each round.
  Signal<> reachedEnd;

 protected:
  void Configure(const Json& settings) override;
  void Update() override;
  void Disabled() override { Pause(); }

 private:
  Image& View() const;
  void EndRound();

  std::unique_ptr<VideoDecoder> decoder;
  AudioSource sound;
  Stopwatch watch;
  bool loops = false;
};

}  // namespace engine
