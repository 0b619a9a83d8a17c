#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/sample_stream.h"

namespace engine {

// A sound or a piece of music. Cheap to copy. An empty clip tests false and plays as nothing.
class AudioClip {
 public:
  using Opener = std::function<std::unique_ptr<SampleStream>()>;

  AudioClip() = default;
  AudioClip(std::string path, float length, Opener open);

  // By content path, "Sound/Button". A missing or broken one is logged as an error, and is empty.
  // Clips stay compressed and are kept, so loading one again costs nothing.
  static AudioClip Load(std::string_view path);

  explicit operator bool() const { return open != nullptr; }
  const std::string& Path() const { return path; }
  // The path's last part, "Button".
  std::string Name() const { return path.substr(path.rfind('/') + 1); }
  // In seconds.
  float Length() const { return length; }

  std::unique_ptr<SampleStream> OpenStream() const { return open ? open() : nullptr; }

 private:
  std::string path;
  float length = 0;
  Opener open;
};

}  // namespace engine
