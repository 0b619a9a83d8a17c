#pragma once

#include "frame/prelude.h"

namespace brisvane {

// Makes every template under KeepAlive/, in the order of their names, for the rest of the run.
void CreateKeepAliveObjects();
// Makes one of them, by name.
void CreateKeepAliveObject(std::string_view name);

}  // namespace brisvane
