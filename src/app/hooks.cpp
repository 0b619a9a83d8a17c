#include "app/hooks.h"

#include "engine/animation/animator.h"
#include "frame/audio/sound_helper.h"
#include "frame/game_hooks.h"

namespace brisvane {

void WireHooks() {
}

}  // namespace brisvane
