#include "liveops/toolkit/slot_event_entry.h"

#include "frame/audio/button_sounds.h"
#include "frame/audio/sound_helper.h"
#include "frame/dialogs/cache_manager.h"
#include "frame/helpers/engine_util.h"
#include "liveops/rules/activity_helper.h"
#include "liveops/toolkit/ope_toasts.h"

namespace brisvane {

// Quiet, since home also calls the handler, as if the entry were tapped, and that sounds too.
void SlotEventEntry::Created() {
  Quiet(Handle(GetNode().Get<Button>()))->clicked.Add(this, &SlotEventEntry::OnButtonClicked);
}

void SlotEventEntry::Init(const Action& showAction) {
  SetActive(false);
  eventDetail = ActivityHelper::GetCurrentActivity(ActivityType::Battle);
  if (eventDetail && eventDetail->GetSubType() != kind) eventDetail = nullptr;
  if (!eventDetail) return;
  StartRunIfNew();
  if (!IsTaskOpen()) {
    // With no entry to tap, nothing else would free the slot for the next event.
    if (eventDetail->LeftTime() < 0 && !eventDetail->clickedFinish) eventDetail->SetClickedFinish();
    return;
  }
  if (!eventDetail->IsOnGoing()) return;
  OnShow();
  if (showAction) showAction();
  SetActive(true);
  ShowRemainTime();
  CacheManager::PreloadOpeDialogTemplate(infoTemplate);
}

void SlotEventEntry::FixedUpdate() {
  if (isShowRemainTime) ShowRemainTime();
}

void SlotEventEntry::ShowRemainTime() {
  isShowRemainTime = eventDetail && eventDetail->IsOnGoing() && eventDetail->LeftTime() > 0;
  Find<Text>("Time")->SetText(isShowRemainTime ? eventDetail->GetLeftTime() : "FINISHED");
}

void SlotEventEntry::OnButtonClicked() {
  if (!eventDetail) return;
  SoundHelper::Button();
  OnTap();
  if (!EngineUtil::CheckNetwork()) return NetworkErrorOpeDialog::ShowDialog(false);
  Tapped();
}

}  // namespace brisvane
