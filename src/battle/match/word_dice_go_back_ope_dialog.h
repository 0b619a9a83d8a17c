#pragma once

#include "frame/prelude.h"
#include "liveops/toolkit/ope_dialog_base.h"

namespace brisvane {

// Tells both analytics channels of a button pressed during a match.
void ReportBattleAction(const std::string& action);

// Asks whether to leave the match, which runs on behind it. Leaving costs nothing.
class WordDiceGoBackOpeDialog : public OpeDialogBase {
 public:
  static void ShowDialog();
  void SetContext(const OpeDialogContextRef& context) override;
};

}  // namespace brisvane
