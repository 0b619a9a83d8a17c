/*
 * Hands out the APPLICATION_VERSION macro as a plain C string.
 */
#include "engine/app/version.h"

namespace engine {

const char* ApplicationVersion() { return APPLICATION_VERSION; }

}  // namespace engine
