#pragma once

#include <memory>
#include <string>

#include "engine/audio/sample_stream.h"

namespace engine {

// Decodes an Ogg Vorbis file that is held in memory.
class OggStream final : public SampleStream {
 public:
  // Null unless the bytes are mono or stereo Vorbis at the mixer's rate.
  static std::unique_ptr<OggStream> Open(std::shared_ptr<const std::string> bytes);
  ~OggStream() override;

  double Seconds() const;
  size_t Read(std::span<StereoSample> samples) override;
  void Rewind() override;

 private:
  struct Decoder;
  OggStream();

  std::unique_ptr<Decoder> decoder;
};

}  // namespace engine
