#pragma once

#include "frame/prelude.h"
#include "liveops/toolkit/ope_dialog_base.h"

namespace brisvane {

// What the drift bottles' dialogs share: a "CloseButton", and the price of a pick.
class BottleDialog : public OpeDialogBase {
 public:
  void SetContext(const OpeDialogContextRef& context) override;

 protected:
  static bool HasFreePick();
  // Runs `pick` when the player has a free one or the coins for it, and otherwise offers coins.
  static void PickIfAffordable(const Action& pick);

  // Gives the image "WebBottle" that picture, if any, at its own size.
  void ShowWebBottle(PictureRef picture);
};

// One that is simply there, without popping in.
class StillBottleDialog : public BottleDialog {
  std::optional<Tween> GetShowAnimation() override { return std::nullopt; }
};

}  // namespace brisvane
