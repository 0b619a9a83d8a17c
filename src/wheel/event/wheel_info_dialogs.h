#pragma once

#include "frame/prelude.h"
#include "liveops/toolkit/slot_event_dialog.h"
#include "wheel/rules/wheel_mission.h"

namespace brisvane::Wheel {

// The level scene's pop-up: the guide the first time, and the info dialog afterwards.
void PopUpWheelEvent(ActivityRef eventDetail);

struct WheelEventInfoOpeDialogContext : OpeDialogContext {
  ActivityRef EventDetail;
  WheelMissionRef Mission;
  // Opened by the level scene, and not by a tap.
  bool IsGuide = false;
  std::string Page;
};
using WheelGuideOpeDialogContext = WheelEventInfoOpeDialogContext;

// What the info and the guide dialog share: the time left, the rules, and the way to a match.
class WheelLobbyDialog : public SlotEventDialogOf<WheelEventInfoOpeDialogContext> {
 public:
  WheelLobbyDialog() : SlotEventDialogOf("CountDown/Label", "Ends in ") {}
  void SetContext(const OpeDialogContextRef& context) override;

 protected:
  static void Open(const std::string& name, ActivityRef eventDetail, WheelMissionRef mission, bool isGuide,
                   std::string page);
  bool IsDone() const override { return false; }
  // Before the buttons are bound.
  virtual void ShowEvent() {}

 private:
  ActivityRef ShownEvent() const override { return selfContext ? selfContext->EventDetail : nullptr; }
  void OnHelpClick();
  void OnPlayClick();
  void Enter();
};

// The event's own logo, fetched from its picture address.
class WheelEventTitleStyle final : public Component {
 public:
  // `onLoaded` hears whether the picture came.
  void Setup(const ActivityDetail& detail, std::function<void(bool)> onLoaded);
};

class WheelEventInfoOpeDialog final : public WheelLobbyDialog {
 public:
  static void ShowDialog(ActivityRef eventDetail, WheelMissionRef mission, bool isGuide, std::string page) {
    Open("WheelInfoDialog", std::move(eventDetail), std::move(mission), isGuide, std::move(page));
  }

 private:
  void ShowEvent() override;
  bool EndsEvent() const override;
  bool IsDone() const override;
  // Signs a guest up, silently, for the match that may follow.
  void CheckLogin();
  void ShowLogo(const ActivityDetail& detail);
  void ShowDone();
};

class WheelGuideOpeDialog final : public WheelLobbyDialog {
 public:
  static void ShowDialog(ActivityRef eventDetail, WheelMissionRef mission, bool isGuide, std::string page) {
    Open("WheelGuideDialog", std::move(eventDetail), std::move(mission), isGuide, std::move(page));
  }
};

class WheelHowToPlayOpeDialog final : public IpadAdaptedOpeDialogBase {
 public:
  static void ShowDialog();
  void SetContext(const OpeDialogContextRef& context) override;

 private:
  void OnCloseClick();
};

}  // namespace brisvane::Wheel
