/*
 * Carries the wheel's prize into the ad reward dialog: the plain coins, the video's multiplier,
 * and the result that picks the picture.
 */
#pragma once

#include "frame/dialogs/dialog_context.h"
#include "frame/prelude.h"
#include "home/rules/lucky_spin.h"

namespace brisvane {

struct AdRewardDialogContext : DialogContext {
  AdRewardDialogContext(int diamonds, int multiplier, LuckySpinResult result, const char* from)
      : DialogContext(from), Diamonds(diamonds), Multiplier(multiplier), Result(result) {}

  int Diamonds;
  int Multiplier;
  LuckySpinResult Result;
};

}  // namespace brisvane
