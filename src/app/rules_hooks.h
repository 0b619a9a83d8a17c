#pragma once

#include "frame/prelude.h"

namespace brisvane {

// Gives the frame its view of the options, the wallet, the story, the login and the offer.
void SetRulesHooks();

}  // namespace brisvane
