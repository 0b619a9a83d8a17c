#include "app/hooks.h"

#include "frame/game_hooks.h"

namespace brisvane {

void WireHooks() {}

}  // namespace brisvane
