#pragma once

namespace brisvane {

// Connects the layers that may not include each other.
void WireHooks();

}  // namespace brisvane
