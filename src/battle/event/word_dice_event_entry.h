#pragma once

#include "frame/prelude.h"
#include "liveops/rules/activity_detail.h"

namespace brisvane {

// The button that leads to the battle while its event runs: Battle/Entry.
class WordDiceEventEntry : public Component {
 public:
  // Shows or hides the entry. `showAction` runs if it shows.
  void Init(const Action& showAction = nullptr);
  void EnterEvent();

 private:
  void Created() override;
  void FixedUpdate() override;
  bool ShouldShow();
  void ShowRemainTime();
  void OnClicked();

  ActivityRef eventDetail;
  bool isShowRemainTime = false;
};

}  // namespace brisvane
