#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/animation/channel.h"
#include "engine/tween/ease.h"

namespace engine {

// Sums of frame lengths fall a hair short of the round figure that a clip names.
inline constexpr float kKeyTolerance = 1e-4f;

// A state of a controller, tied to the nodes that it moves, with the clips that it plays folded in.
struct Clip {
  struct Key {
    float time = 0;
    std::optional<Pose> pose;  // Without one, whatever the channel would show without this track.
    std::optional<Ease> ease;  // Of the way to this key; without one the value jumps.
  };

  // When a clip plays within the clip that holds it.
  struct Window {
    float from = 0;
    float to = std::numeric_limits<float>::infinity();
    float speed = 1;
    float blend = 0;
    float length = 0;
    bool loops = false;
  };

  struct Track {
    Channel channel;
    bool isRelative = false;
    std::vector<Key> keys;
    std::vector<Window> windows;  // From the outermost clip inwards.
    float start = 0;
  };

  struct Cue {
    float time = 0;
    bool isSound = false;
    std::string name;
    int value = 0;
  };

  // Whatever is wrong is left out and described in `problems`.
  static Clip Read(Node& root, const Json& controller, std::string_view state,
                   std::vector<std::string>& problems);
  static bool IsState(const Json& controller, std::string_view name);

  // The first moment from `time` on at which each loop then running has ended its cycle and every
  // other track has reached its last key, after its last cue: from there the clip can hold still without a
  // jump.
  float SettlesAt(float time) const;

  float length = 0;
  bool loops = false;
  std::string next;
  std::vector<Track> tracks;  // In order of their start.
  std::vector<Cue> cues;      // In order of time.
};

}  // namespace engine
