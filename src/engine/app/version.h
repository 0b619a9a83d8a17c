#pragma once

namespace engine {

// The project's version, "1.0.0".
const char* ApplicationVersion();

}  // namespace engine
