#pragma once

#include "frame/prelude.h"
#include "liveops/toolkit/ope_dialog_base.h"

namespace brisvane {

struct OpeTestInfoDialogContext : OpeDialogContext {
  // 0 stands for the current level.
  explicit OpeTestInfoDialogContext(int level = 0);
  int curLevel;
};

// For developers, as "TestInfoDialog": shows what the scheduler would answer, and skips levels.
class OpeTestInfoDialog : public OpeDialogBaseOf<OpeTestInfoDialogContext> {
 public:
  void SetContext(const OpeDialogContextRef& context) override;

 private:
  std::optional<Tween> GetHideAnimation() override { return PopOut(); }
  void ShowReport();
  void SetSkipLevel(int level);
  void OnGoClicked();
  void OnResetClicked();
  void OnDonePopupClicked();

  int curLevel = 0;
  int skipToLevel = 0;
};

}  // namespace brisvane
