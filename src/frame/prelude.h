// The engine as game code sees it. Every game header starts with this one, which is precompiled.
#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/app/app.h"
#include "engine/core/clock.h"
#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/core/signal.h"
#include "engine/core/standard.h"
#include "engine/graphics/theme.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/scene/screen.h"
#include "engine/scene/settings.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layouts.h"
#include "engine/ui/line.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"

namespace brisvane {
using namespace engine;
}  // namespace brisvane
