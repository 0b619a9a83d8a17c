/*
 * Registers the component that holds the pools, as CrossPools.
 */
#include "crossword/scene/mono_util.h"

namespace brisvane::CrossChallenge {

REGISTER_COMPONENT_AS(MonoUtil, "CrossPools");

}  // namespace brisvane::CrossChallenge
