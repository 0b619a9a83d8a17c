/*
 * Fits the general slot button to the word battle. The run's state is asked of OperationEventTask,
 * and a tap opens the event's dialog and is then reported.
 */
#include "battle/event/word_dice_event_entry.h"

#include "battle/event/word_dice_event_info_ope_dialog.h"
#include "battle/rules/operation_event_task.h"
#include "commerce/rules/analytics.h"
#include "engine/scene/stage.h"
#include "liveops/rules/ope_reg.h"

namespace brisvane {

REGISTER_COMPONENT(WordDiceEventEntry);

WordDiceEventEntry::WordDiceEventEntry()
    : SlotEventEntry(ActivitySubType::WordDice, WordDiceEventInfoOpeDialog::kTemplate) {}

void WordDiceEventEntry::StartRunIfNew() { OperationEventTask::Instance().StartRunIfNew(); }

bool WordDiceEventEntry::IsTaskOpen() const { return !OperationEventTask::Instance().IsComplete(); }

// The time is tested before the exchange, so showing the button while time is left does not use up
// the flag. The first show after the end finds it false, sets it and reports; later ones find it
// true.
void WordDiceEventEntry::OnShow() {
  // Once a run of the app, for an event that ran out with chests still to win.
  if (eventDetail->LeftTime() < 0 && !std::exchange(OpeReg::wordDiceTimeEnd, true))
    FirebaseAnalyticsUtil::recordUserBehavior("worddice_end", "timeout");
}

void WordDiceEventEntry::Tapped() {
  EnterEvent();
  OpeReg::PlatformAPI->ReportEvent("worddice", "click_event_entry", "");
  FirebaseAnalyticsUtil::recordUserBehavior("worddice_clickEntry", Stage::SceneName());
}

// The false and the empty page mark a dialog the player opened, not one that popped up.
void WordDiceEventEntry::EnterEvent() { WordDiceEventInfoOpeDialog::ShowDialog(eventDetail, false, ""); }

}  // namespace brisvane
