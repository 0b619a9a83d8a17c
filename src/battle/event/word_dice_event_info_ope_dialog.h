#pragma once

#include "frame/prelude.h"
#include "liveops/rules/activity_detail.h"
#include "liveops/toolkit/slot_event_dialog.h"

namespace brisvane {

struct WordDiceEventInfoOpeDialogContext : OpeDialogContext {
  WordDiceEventInfoOpeDialogContext(ActivityRef eventInfo, bool autoPop, std::string page)
      : EventInfo(std::move(eventInfo)), IsGuide(autoPop), Page(std::move(page)) {}

  ActivityRef EventInfo;
  // It popped up by itself, on `Page`.
  bool IsGuide;
  std::string Page;
};

// The event's time, its chests, and the way into a match.
class WordDiceEventInfoOpeDialog final : public SlotEventDialogOf<WordDiceEventInfoOpeDialogContext> {
 public:
  static constexpr const char* kTemplate = "WordDiceEventInfoDialog";

  WordDiceEventInfoOpeDialog() : SlotEventDialogOf("Time/Label", "Ends in: ") {}

  // Without `info`, the activity in the battle slot.
  static void ShowDialog(ActivityRef info, bool activityAutoPop, std::string page);

  void SetContext(const OpeDialogContextRef& context) override;

 private:
  ActivityRef ShownEvent() const override { return eventInfo; }
  // Not looked at again while the dialog is open.
  bool EndsEvent() const override { return isActivityDone; }
  bool IsDone() const override { return isActivityDone || eventInfo->LeftTime() <= 0; }
  void OnTimeUp() override { Find<Text>("PlayButton/Label")->SetText("OK"); }
  void LoadTitlePicture();
  void ShowTask();
  void OnPlayClicked();

  ActivityRef eventInfo;
  bool isActivityDone = false;
};

}  // namespace brisvane
