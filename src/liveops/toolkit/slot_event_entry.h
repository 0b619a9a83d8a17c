#pragma once

#include "frame/prelude.h"
#include "liveops/rules/activity_detail.h"

namespace brisvane {

// The button of an event that the battle slot holds, on the home screen and beside a board. It shows while
// an event of its kind runs and the event's task is open, counts its time down, and leads into it.
class SlotEventEntry : public Component {
 public:
  // Shows or hides the entry; `showAction` runs if it shows.
  void Init(const Action& showAction = nullptr);
  void OnButtonClicked();
  // Opens the event's info dialog.
  virtual void EnterEvent() = 0;

 protected:
  SlotEventEntry(ActivitySubType kind, std::string infoTemplate)
      : kind(kind), infoTemplate(std::move(infoTemplate)) {}

  // A run of the event is told by its start time, and each starts afresh.
  virtual void StartRunIfNew() = 0;
  // Whether anything is left to win.
  virtual bool IsTaskOpen() const = 0;
  virtual void OnShow() {}
  // Before the network is checked.
  virtual void OnTap() {}
  // With the network.
  virtual void Tapped() { EnterEvent(); }

  ActivityRef eventDetail;

 private:
  void Created() override;
  void FixedUpdate() override;
  void ShowRemainTime();

  ActivitySubType kind;
  std::string infoTemplate;
  bool isShowRemainTime = false;
};

}  // namespace brisvane
