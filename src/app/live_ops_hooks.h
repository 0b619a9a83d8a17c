#pragma once

namespace brisvane {

// Ties the live-ops toolkit to the frame below it and to the screens above its rules.
void SetLiveOpsHooks();

}  // namespace brisvane
