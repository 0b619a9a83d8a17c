#pragma once

#include "frame/prelude.h"

namespace brisvane {

// What is being played: the story, the side story, the daily challenge or the crossword.
enum class Story { stickman, uniform, challenge, cross, nothing };

}  // namespace brisvane
