#pragma once

#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {

// The sound of a video file, decoded as it plays. Empty when it has none.
AudioClip LoadVideoSound(const std::string& path);

}  // namespace engine
