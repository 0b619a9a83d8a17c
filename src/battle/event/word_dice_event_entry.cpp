#include "battle/event/word_dice_event_entry.h"

#include "battle/event/word_dice_event_info_ope_dialog.h"
#include "battle/rules/operation_event_task.h"
#include "commerce/rules/analytics.h"
#include "engine/scene/stage.h"
#include "frame/audio/sound_helper.h"
#include "frame/dialogs/cache_manager.h"
#include "frame/helpers/engine_util.h"
#include "liveops/rules/activity_helper.h"
#include "liveops/rules/ope_reg.h"
#include "liveops/toolkit/ope_toasts.h"

namespace brisvane {

REGISTER_COMPONENT(WordDiceEventEntry);

void WordDiceEventEntry::Created() {
  GetNode().Get<Button>()->clicked.Add(this, &WordDiceEventEntry::OnClicked);
}

void WordDiceEventEntry::Init(const Action& showAction) {
  eventDetail = ActivityHelper::GetCurrentActivity(ActivityType::Battle);
  SetActive(ShouldShow());
  if (!IsActive()) return;
  if (eventDetail->LeftTime() < 0 && !std::exchange(OpeReg::wordDiceTimeEnd, true))
    FirebaseAnalyticsUtil::recordUserBehavior("worddice_end", "timeout");
  ShowRemainTime();
  if (showAction) showAction();
  CacheManager::PreloadOpeDialogTemplate(WordDiceEventInfoOpeDialog::kTemplate);
}

bool WordDiceEventEntry::ShouldShow() {
  if (!eventDetail || eventDetail->GetSubType() != ActivitySubType::WordDice) return false;
  OperationEventTask& task = OperationEventTask::Instance();
  task.StartRunIfNew();
  if (!task.IsComplete()) return eventDetail->IsOnGoing();
  // With the entry gone the player cannot close the event, and it would hold its slot for good.
  if (eventDetail->LeftTime() <= 0 && !eventDetail->clickedFinish) eventDetail->SetClickedFinish();
  return false;
}

void WordDiceEventEntry::FixedUpdate() {
  if (isShowRemainTime) ShowRemainTime();
}

void WordDiceEventEntry::ShowRemainTime() {
  isShowRemainTime = eventDetail->IsOnGoing() && eventDetail->LeftTime() > 0;
  Find<Text>("Time")->SetText(isShowRemainTime ? eventDetail->GetLeftTime() : "FINISHED");
}

void WordDiceEventEntry::OnClicked() {
  SoundHelper::Button();
  if (!EngineUtil::CheckNetwork()) return NetworkErrorOpeDialog::ShowDialog(false);
  EnterEvent();
  OpeReg::PlatformAPI->ReportEvent("worddice", "click_event_entry", "");
  FirebaseAnalyticsUtil::recordUserBehavior("worddice_clickEntry", Stage::SceneName());
}

void WordDiceEventEntry::EnterEvent() { WordDiceEventInfoOpeDialog::ShowDialog(eventDetail, false, ""); }

}  // namespace brisvane
