#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio.h"

namespace engine {

// Notes the clips that start while it lives, until the run ends.
class SoundRecorder : public Mortal {
 public:
  SoundRecorder() {
    Audio::Played().Add(this, [this](const PlayedSound& sound) { paths.push_back(sound.path); });
  }

  // Their paths, "Sound/Button", since the last call.
  std::vector<std::string> Take() { return std::exchange(paths, {}); }

 private:
  std::vector<std::string> paths;
};

}  // namespace engine
