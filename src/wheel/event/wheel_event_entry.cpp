/*
 * Connects the event's button to the wheel: it starts a run when the event is new, tells whether
 * the mission is still open, and opens the info dialog on a tap.
 */
#include "wheel/event/wheel_event_entry.h"

#include "commerce/rules/analytics.h"
#include "frame/helpers/engine_util.h"
#include "liveops/rules/ope_cplayer_prefs.h"
#include "wheel/event/wheel_info_dialogs.h"
#include "wheel/rules/wheel_manager.h"

namespace brisvane::Wheel {

namespace {

constexpr char kStartTimeKey[] = "wheel_event_start_time";

}  // namespace

void WheelEventEntry::StartRunIfNew() {
  // The start time identifies a run, so the same event seen again keeps its progress. It is stored
  // after SetDetail, once the new run is set up.
  if (eventDetail->startTime == OpeCPlayerPrefs::GetInt(kStartTimeKey)) return;
  WheelManager::Instance->SetDetail(*eventDetail);
  OpeCPlayerPrefs::SetInt(kStartTimeKey, eventDetail->startTime);
}

bool WheelEventEntry::IsTaskOpen() const {
  const WheelMission& mission = *WheelMissionManager::Instance().Mission;
  return mission.HasStages() && !mission.IsComplete();
}

void WheelEventEntry::OnShow() { FirebaseAnalyticsUtil::recordUserBehavior("wheelGame_showEntry"); }

// A tap after the end closes the event for good, and still shows it once.
void WheelEventEntry::OnTap() {
  // Zero seconds left still counts as running here; the button goes only below zero.
  if (eventDetail->LeftTime() >= 0) return;
  eventDetail->SetClickedFinish();
  SetActive(false);
}

void WheelEventEntry::Tapped() {
  FirebaseAnalyticsUtil::recordUserBehavior("wheelGame_clickEntry");
  EnterEvent();
}

void WheelEventEntry::EnterEvent() {
  // The false marks a tap, so the dialog records no automatic popup.
  WheelEventInfoOpeDialog::ShowDialog(eventDetail, WheelMissionManager::Instance().Mission, false, "");
  FirebaseAnalyticsUtil::recordUserBehavior("wheel_entry_click", EngineUtil::GetCurrentSceneName());
}

REGISTER_COMPONENT(WheelEventEntry);

}  // namespace brisvane::Wheel
