/*
 * Keeps the throw for an expired Handle outside the template that calls it.
 */
#include "engine/core/handle.h"

#include <stdexcept>

namespace engine {

void ThrowEmptyHandle() { throw std::logic_error("used a handle whose target is missing or gone"); }

}  // namespace engine
