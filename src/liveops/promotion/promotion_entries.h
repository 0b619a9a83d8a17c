// The ways into the list of promoted apps.
#pragma once

#include "frame/prelude.h"

namespace brisvane {

// The home screen's button, Evt/FreeCoinsEntry. It hides itself while there is nothing to promote.
class FreeCoinsEntry : public Component {
 public:
  // Shows the button while there is something to promote, and hides it otherwise.
  void ShowIfDue();
  void OnEntryClicked();

 private:
  void Created() override { Find<Button>("")->clicked.Add(this, &FreeCoinsEntry::OnEntryClicked); }
  void Started() override { ShowIfDue(); }
};

// The shop's row, Evt/TrfAdEntryItem.
class TrfAdEntryItem : public Component {
 public:
  void SetButtonAction(Action action) { mButtonAction = std::move(action); }
  void OnBtnClicked();

 private:
  void Created() override { Find<Button>("Button")->clicked.Add(this, &TrfAdEntryItem::OnBtnClicked); }

  Action mButtonAction;
};

}  // namespace brisvane
