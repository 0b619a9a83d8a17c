#pragma once

#include "frame/prelude.h"

namespace brisvane {

// What the command line may choose. Empty values stand for the defaults.
struct LaunchOptions {
  std::string dataDir;
  Vec2 size{0, 0};
  // A file laid over the stand-in host's settings.
  std::string hostConfig;
  // An API server to use in place of the built-in one.
  std::string api;
};

}  // namespace brisvane
