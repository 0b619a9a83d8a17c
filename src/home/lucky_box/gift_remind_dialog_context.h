/*
 * Carries the won boost to its dialog by value, so the giver's object isn't needed later.
 */
#pragma once

#include "frame/dialogs/dialog_context.h"
#include "home/rules/gift_manager.h"

namespace brisvane {

struct GiftRemindDialogContext : DialogContext {
  explicit GiftRemindDialogContext(BoostObject won) : boostObject(std::move(won)) {}

  BoostObject boostObject;
};

}  // namespace brisvane
