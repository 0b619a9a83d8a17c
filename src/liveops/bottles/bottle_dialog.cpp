/*
 * Gives the bottle dialogs their shared close button, pick check and themed bottle image. A pick
 * goes through when HasFreePick is true or the coins reach the price. The check itself takes no
 * coins; that is left to the code that runs the pick.
 */
#include "liveops/bottles/bottle_dialog.h"

#include "commerce/rules/analytics.h"
#include "frame/audio/button_sounds.h"
#include "frame/audio/sound_helper.h"
#include "frame/dialogs/dialog_manager.h"
#include "liveops/rules/drift_bottle_manager.h"
#include "liveops/rules/ope_reg.h"

namespace brisvane {

void BottleDialog::SetContext(const OpeDialogContextRef&) {
  Quiet(OnClick("CloseButton", [this] {
    SoundHelper::Close();
    Close();
  }));
}

bool BottleDialog::HasFreePick() {
  return DriftBottleManager::IsHasFreePickChance(DriftBottleManager::Today());
}

void BottleDialog::PickIfAffordable(const Action& pick) {
  if (HasFreePick() || OpeReg::GameApi->Coins() >= DriftBottleManager::pickPrice) {
    pick();
  } else {
    DialogManager::ShowDialog(DialogType::NoEnoughCoinDialog, DialogContext("bottle"));
  }
  // Recorded for a refused pick as well, because it stands after both branches.
  FirebaseAnalyticsUtil::recordUserBehavior("driftBottle_pick");
}

void BottleDialog::ShowWebBottle(PictureRef picture) {
  const Handle<Image> bottle = Find<Image>("WebBottle");
  bottle->SetActive(true);
  // A null picture leaves the image as it is; the native size is set last so that it fits the
  // picture now shown.
  if (picture) bottle->SetPicture(std::move(picture));
  bottle->SetNativeSize();
}

}  // namespace brisvane
