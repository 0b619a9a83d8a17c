// All that is needed to build and play tweens.
#pragma once

#include "engine/tween/node_tweens.h"
#include "engine/tween/path_tweens.h"
#include "engine/tween/tween.h"
#include "engine/tween/widget_tweens.h"
