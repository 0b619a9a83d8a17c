#pragma once

#include "frame/prelude.h"
#include "liveops/toolkit/ope_dialog_base.h"

namespace brisvane {

struct ConstellationRewardOpeDialogContext : OpeDialogContext {
  int RewardCoins = 0;
  int RewardStars = 0;
  Action ClaimAction;
  Action CloseAction;
};

// Shows a milestone's reward. Crediting it is the business of the two actions.
class ConstellationRewardOpeDialog : public IpadAdaptedOpeDialogBaseOf<ConstellationRewardOpeDialogContext> {
 public:
  // `closeAction` runs whichever way the dialog goes, also when a scene change clears it unclaimed.
  static void ShowDialog(int rewardCoins, int rewardStars, Action claimAction, Action closeAction);

  void SetContext(const OpeDialogContextRef& context) override;
  bool IgnoreEscape() const override { return true; }
  void OnClickClaim();

 private:
  void Dispose() override;
};

}  // namespace brisvane
