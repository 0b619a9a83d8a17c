/*
 * Wires the leave dialog's buttons: one goes home and is reported, and the other two merely close
 * the dialog.
 */
#include "battle/match/word_dice_go_back_ope_dialog.h"

#include "commerce/rules/analytics.h"
#include "liveops/rules/ope_reg.h"
#include "liveops/toolkit/ope_dialog_controller.h"

namespace brisvane {

REGISTER_COMPONENT(WordDiceGoBackOpeDialog);

// One action takes a different shape in each channel: "back_yes" is an action under "worddice" on
// the platform, but part of one joined name, "worddice_back_yes", in Firebase.
void ReportBattleAction(const std::string& action) {
  OpeReg::PlatformAPI->ReportRealTimeEvent("worddice", action, "");
  FirebaseAnalyticsUtil::SendEvent("worddice_" + action, "");
}

void WordDiceGoBackOpeDialog::ShowDialog() { OpeDialogController::ShowDialog("WordDiceGoBackDialog"); }

void WordDiceGoBackOpeDialog::SetContext(const OpeDialogContextRef&) {
  OnClick("GoHomeButton", [] {
    OpeReg::GameApi->GoHome("WordDice");
    ReportBattleAction("back_yes");
  });
  for (const char* name : {"CancelButton", "CloseButton"}) OnClick(name, [this] { Close(); });
}

}  // namespace brisvane
