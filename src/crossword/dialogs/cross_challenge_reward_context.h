#pragma once

#include "frame/dialogs/dialog_context.h"
#include "frame/prelude.h"

namespace brisvane::CrossChallenge {

struct CrossChallengeRewardContext : DialogContext {
  CrossChallengeRewardContext(bool isReward, std::string from)
      : DialogContext(std::move(from)), IsReward(isReward) {}

  // Pays today's streak reward, unless that was done already.
  bool IsReward;
};

}  // namespace brisvane::CrossChallenge
