#include "wheel/event/wheel_event_entry.h"

#include "commerce/rules/analytics.h"
#include "frame/audio/sound_helper.h"
#include "frame/dialogs/cache_manager.h"
#include "frame/helpers/engine_util.h"
#include "frame/time/time_util.h"
#include "liveops/rules/activity_helper.h"
#include "liveops/rules/ope_cplayer_prefs.h"
#include "liveops/toolkit/ope_toasts.h"
#include "wheel/event/wheel_info_dialogs.h"
#include "wheel/rules/wheel_manager.h"

namespace brisvane::Wheel {

namespace {

constexpr char kStartTimeKey[] = "wheel_event_start_time";

}  // namespace

void WheelEventEntry::Init(Action showAction) {
  SetActive(false);
  eventDetail = ActivityHelper::GetCurrentActivity(ActivityType::Battle);
  if (eventDetail && eventDetail->GetSubType() != ActivitySubType::Wheel) eventDetail = nullptr;
  if (!eventDetail) return;
  if (eventDetail->startTime != OpeCPlayerPrefs::GetInt(kStartTimeKey)) {
    WheelManager::Instance->SetDetail(*eventDetail);
    OpeCPlayerPrefs::SetInt(kStartTimeKey, eventDetail->startTime);
  }
  if (!eventDetail->IsOnGoing()) return;

  const WheelMission& mission = *WheelMissionManager::Instance().Mission;
  if (!mission.HasStages() || mission.IsComplete()) {
    // With no entry to tap, nothing else would free the slot for the next event.
    if (eventDetail->LeftTime() < 0) eventDetail->SetClickedFinish();
    return;
  }
  RunOnce(showAction);
  SetActive(true);
  FirebaseAnalyticsUtil::recordUserBehavior("wheelGame_showEntry");
  ShowRemainTime();
  CacheManager::PreloadOpeDialogTemplate("WheelInfoDialog");
}

void WheelEventEntry::ShowRemainTime() {
  if (!eventDetail) return;
  const int left = eventDetail->LeftTime();
  Find<Text>("Time")->SetText(left > 0 ? TimeUtil::TimeFormatInHrsMinSec(left) : "FINISHED");
}

void WheelEventEntry::OnButtonClicked() {
  if (!eventDetail) return;
  SoundHelper::Button();
  if (eventDetail->LeftTime() < 0) {
    eventDetail->SetClickedFinish();
    SetActive(false);
  }
  if (!EngineUtil::CheckNetwork()) return NetworkErrorOpeDialog::ShowDialog(false);
  FirebaseAnalyticsUtil::recordUserBehavior("wheelGame_clickEntry");
  EnterEvent();
}

void WheelEventEntry::EnterEvent() {
  WheelEventInfoOpeDialog::ShowDialog(eventDetail, WheelMissionManager::Instance().Mission, false, "");
  FirebaseAnalyticsUtil::recordUserBehavior("wheel_entry_click", EngineUtil::GetCurrentSceneName());
}

REGISTER_COMPONENT(WheelEventEntry);

}  // namespace brisvane::Wheel
