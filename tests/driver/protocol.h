#pragma once

#include "driver/driver.h"

namespace brisvane {

// Carries out one line of brisvane-drive's input. See docs/testing.md.
Json ExecuteCommand(Driver& driver, std::string_view line);

}  // namespace brisvane
