#pragma once

#include "frame/prelude.h"
#include "liveops/rules/activity_detail.h"
#include "liveops/toolkit/ope_dialog_base.h"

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
class WordDiceEventInfoOpeDialog : public IpadAdaptedOpeDialogBaseOf<WordDiceEventInfoOpeDialogContext> {
 public:
  static constexpr const char* kTemplate = "WordDiceEventInfoDialog";

  // Without `info`, the activity in the battle slot.
  static void ShowDialog(ActivityRef info, bool activityAutoPop, std::string page);

  void SetContext(const OpeDialogContextRef& context) override;
  // Also ends an event that is done, which the back key does not.
  void Close(bool animated = true, bool playSound = true);

 private:
  void FixedUpdate() override { ShowRemainTime(); }
  void ShowRemainTime();
  void LoadTitlePicture();
  void ShowTask();
  void OnPlayClicked();

  ActivityRef eventInfo;
  bool isActivityDone = false;
};

}  // namespace brisvane
