#pragma once

#include "frame/dialogs/dialog_context.h"
#include "frame/prelude.h"

namespace brisvane {

enum class FreeCoinsType { VideoReward, Welcomback };

struct FreeCoinsClamDialogContext : DialogContext {
  FreeCoinsClamDialogContext(int coins, FreeCoinsType type) : coins(coins), type(type) {}

  int coins;
  FreeCoinsType type;
};

// Opens the welcome-back gift when the host wants it shown: once a run, whoever asks first.
void ShowWelcomeRewardIfDue();

}  // namespace brisvane
