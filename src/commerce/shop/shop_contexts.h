/*
 * Carries the arguments with which the shop and its neighbouring dialogs are opened. ShopDialog
 * reads its context for the row of missing coins, the name of the visit and what to do on closing,
 * and passes parts of it on to the dialogs it opens.
 */
#pragma once

#include "frame/dialogs/dialog_context.h"
#include "frame/prelude.h"

namespace brisvane {

// The shop also opens with a plain DialogContext.
struct ShopDialogContext : DialogContext {
  ShopDialogContext(int linkShopType, Action closeAction)
      : LinkShopType(linkShopType), CloseAction(std::move(closeAction)) {}
  // Page first, then action, whereas the four-argument constructor takes the action first.
  // Arguments 3 and 1 mean page 3, action 1 here, but page 1, action 3 there, and the compiler
  // cannot tell them apart.
  ShopDialogContext(int pageId, int actionId, std::string logName)
      : LogName(std::move(logName)), PageId(pageId), ActionId(actionId) {}
  ShopDialogContext(int linkShopType, std::string logName, bool isAllExpand)
      : LinkShopType(linkShopType), LogName(std::move(logName)), IsAllExpand(isAllExpand) {}
  ShopDialogContext(int actionId, int pageId, std::string logName, int needCoins)
      : LogName(std::move(logName)), NeedCoins(needCoins), PageId(pageId), ActionId(actionId) {}
  ShopDialogContext(int pageId, int actionId, Action closeAction)
      : PageId(pageId), ActionId(actionId), CloseAction(std::move(closeAction)) {}

  int LinkShopType = 0;
  // A visit with a name is timed.
  std::string LogName;
  bool IsAllExpand = false;
  // How many coins the player lacks.
  int NeedCoins = 0;
  int PageId = 0;
  int ActionId = 1;
  Action CloseAction;
};

// Takes over the shop's close action, which then runs when the offer is closed.
struct ShopFreeCoinsDialogContext : DialogContext {
  explicit ShopFreeCoinsDialogContext(Action closeAction) : CloseAction(std::move(closeAction)) {}
  Action CloseAction;
};

struct VIPDialogContext : DialogContext {
  VIPDialogContext(Action callback, std::string from)
      : Callback(std::move(callback)), From(std::move(from)) {}
  Action Callback;
  // The shop's page and action, "3_1".
  std::string From;
};

struct VIPDailyRewardDialogContext : DialogContext {
  VIPDailyRewardDialogContext(int coins, int hints) : Coins(coins), Hints(hints) {}
  int Coins;
  int Hints;
};

}  // namespace brisvane
