/*
 * Keeps the one set of hooks that callers of Get share and may change.
 */
#include "frame/game_hooks.h"

namespace brisvane {
namespace {

RunState<GameHooks> hooks;

}  // namespace

GameHooks& GameHooks::Get() { return *hooks; }

}  // namespace brisvane
