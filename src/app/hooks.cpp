#include "app/hooks.h"

#include "app/live_ops_hooks.h"
#include "app/rules_hooks.h"
#include "frame/game_hooks.h"

namespace brisvane {

void WireHooks() {
  SetRulesHooks();
  SetLiveOpsHooks();
}

}  // namespace brisvane
