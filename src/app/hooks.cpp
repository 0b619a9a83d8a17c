/*
 * Gives the animator its sound player, then has the rules and the live-ops side each fill their
 * hooks.
 */
#include "app/hooks.h"

#include "app/live_ops_hooks.h"
#include "app/rules_hooks.h"
#include "frame/audio/sound_helper.h"
#include "frame/game_hooks.h"

namespace brisvane {

void WireHooks() {
  Animator::SetSoundPlayer([](const std::string& name) { SoundHelper::PlaySound(name); });

  SetRulesHooks();
  SetLiveOpsHooks();
}

}  // namespace brisvane
