#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/sample_stream.h"

namespace engine {

// The controls of one playing sound. Letting go of it stops the sound.
struct Voice {
  std::atomic<float> volume = 1;
  std::atomic<bool> loops = false;
  std::atomic<bool> paused = false;
  std::atomic<bool> ignoresListenerVolume = false;
};

// Adds up the playing sounds. Mix runs on the audio thread, the rest on the main one.
class Mixer {
 public:
  void Add(std::unique_ptr<SampleStream> stream, std::shared_ptr<const Voice> voice);
  void SetListenerVolume(float volume) { listenerVolume = volume; }

  void Mix(std::span<StereoSample> output);

 private:
  struct Channel {
    std::unique_ptr<SampleStream> stream;
    std::shared_ptr<const Voice> voice;
    float gain = 0;
    bool ended = false;
  };

  float GainOf(const Voice& voice) const;
  void MixChannel(Channel& channel, std::span<StereoSample> output);

  std::atomic<float> listenerVolume = 1;

  // New channels wait here, so that the main thread never waits for a decoder.
  std::mutex arrivalsMutex;
  std::vector<Channel> arrivals;

  std::vector<Channel> channels;
  std::vector<StereoSample> decoded;
};

}  // namespace engine
