#pragma once

#include "frame/helpers/engine_util.h"
#include "frame/prelude.h"
#include "liveops/rules/activity_detail.h"
#include "liveops/toolkit/ope_dialog_base.h"
#include "liveops/toolkit/ope_toasts.h"

namespace brisvane {

// What the info dialogs of the battle slot's events share: the time left, and buttons that treat an
// event that is done alike.
template <class Context>
class SlotEventDialogOf : public IpadAdaptedOpeDialogBaseOf<Context> {
 public:
  // By a button, which may end the event for good; the back key closes without coming here.
  void Close(bool animated = true, bool playSound = true) {
    if (EndsEvent()) ShownEvent()->SetClickedFinish();
    OpeDialogBase::Close(animated, playSound);
  }

 protected:
  // `timeText` shows `endsIn` followed by the time left.
  SlotEventDialogOf(std::string timeText, std::string endsIn)
      : timeText(std::move(timeText)), endsIn(std::move(endsIn)) {}

  // Null when there is none.
  virtual ActivityRef ShownEvent() const = 0;
  // Play then only closes the dialog.
  virtual bool IsDone() const = 0;
  // Closing by a button then ends the event.
  virtual bool EndsEvent() const { return false; }
  virtual void OnTimeUp() {}

  // Whether play may lead on to a match.
  bool MayPlay() {
    if (IsDone()) {
      Close();
      return false;
    }
    if (EngineUtil::CheckNetwork()) return true;
    NetworkErrorOpeDialog::ShowDialog(false);
    return false;
  }

  void ShowRemainTime() {
    const ActivityRef event = ShownEvent();
    if (!event) return;
    const bool isUp = event->LeftTime() <= 0;
    this->template Find<Text>(timeText)->SetText(isUp ? "Finished" : endsIn + event->GetLeftTime());
    if (isUp) OnTimeUp();
  }

 private:
  void FixedUpdate() override { ShowRemainTime(); }

  std::string timeText;
  std::string endsIn;
};

}  // namespace brisvane
