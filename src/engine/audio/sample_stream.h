#pragma once

#include <cstddef>
#include <span>

namespace engine {

inline constexpr int kSampleRate = 44100;

// One instant of sound, each side from -1 to 1.
struct StereoSample {
  float left = 0;
  float right = 0;
};

// Sound that is decoded as it plays. Read on the audio thread, so it touches nothing of the game's.
class SampleStream {
 public:
  virtual ~SampleStream() = default;

  // Fills the start of `samples` and returns how many there were: 0 only at the end.
  virtual size_t Read(std::span<StereoSample> samples) = 0;
  virtual void Rewind() = 0;
};

}  // namespace engine
