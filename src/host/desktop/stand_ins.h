#pragma once

#include "frame/prelude.h"

namespace brisvane {

// Puts the desktop's host, login SDK and API server behind their seams until the run ends; see
// docs/desktop.md. `settingsFile` is laid over the shipped settings, and `apiAddress` names a server
// to use instead of ours; both may be empty. Throws, with one line for the player, when it cannot.
void StartStandIns(const std::string& settingsFile, const std::string& apiAddress);

}  // namespace brisvane
