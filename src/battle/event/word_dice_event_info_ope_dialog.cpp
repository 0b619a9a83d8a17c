/*
 * Opens the event's dialog and leads from it into a match. ShowDialog settles which activity is
 * shown and packs it into a context; SetContext then fills the dialog from it and ties the
 * buttons. Whether the event is done is worked out once, in ShowTask, and kept in
 * `isActivityDone`, which the overrides in the header read afterwards.
 */
#include "battle/event/word_dice_event_info_ope_dialog.h"

#include "battle/event/word_dice_how_play_ope_dialog.h"
#include "battle/matchmaking/mole_online_match_ope_dialog.h"
#include "battle/rules/operation_event_task.h"
#include "battle/task/task_progress_view.h"
#include "commerce/rules/analytics.h"
#include "commerce/rules/login_helper.h"
#include "liveops/toolkit/auto_guest_login.h"
#include "liveops/toolkit/ope_dialog_controller.h"
#include "liveops/toolkit/web_image.h"

namespace brisvane {

REGISTER_COMPONENT(WordDiceEventInfoOpeDialog);

void WordDiceEventInfoOpeDialog::ShowDialog(ActivityRef info, bool activityAutoPop, std::string page) {
  OperationEventTask& task = OperationEventTask::Instance();
  // A pop-up may come before any entry has seen this run.
  task.StartRunIfNew();
  // The task's activity stands in for a missing one, read after StartRunIfNew so that it belongs
  // to the current run. With neither, no dialog opens.
  if (!info) info = task.currentActivityDetail;
  if (info)
    OpeDialogController::ShowDialog(
        kTemplate, WordDiceEventInfoOpeDialogContext(info, activityAutoPop, std::move(page)));
}

void WordDiceEventInfoOpeDialog::SetContext(const OpeDialogContextRef& context) {
  // The base goes first, since `selfContext` is read from here on.
  SlotEventDialogOf::SetContext(context);
  if (!LoginHelper::IsLoggedIn()) AutoGuestLogin(nullptr, this).Login();
  // ShownEvent and IsDone read this too, so it is set before ShowRemainTime and ShowTask.
  eventInfo = selfContext->EventInfo;
  LoadTitlePicture();
  // A pop-up shows the description in place of the mission; exactly one of the two is active.
  Find("Mission")->SetActive(!selfContext->IsGuide);
  Find("Description")->SetActive(selfContext->IsGuide);
  ShowTask();
  ShowRemainTime();
  OnClick("HowToPlayButton", [] { WordDiceHowPlayOpeDialog::ShowDialog(); });
  OnClick("CloseButton", [this] { Close(); });
  OnClick("PlayButton", &WordDiceEventInfoOpeDialog::OnPlayClicked);
  FirebaseAnalyticsUtil::recordUserBehavior("worddice_info_show");
  if (selfContext->IsGuide)
    FirebaseAnalyticsUtil::recordUserBehavior("worddice_auto_popup_show", selfContext->Page);
}

void WordDiceEventInfoOpeDialog::LoadTitlePicture() {
  // Without a picture address the template's title stays.
  if (eventInfo->picture.empty()) return;
  // The answer may come later, so the callback is wrapped in Guard. The web image is hidden by its
  // alpha and stays active, while the default title is switched on only if the picture failed.
  Find<WebRawImage>("TitleImage")->SetWebSprite(eventInfo->picture, Guard([this](bool shown) {
                                                  Find("TitleDefault")->SetActive(!shown);
                                                  Find("TitleImage")->SetAlpha(shown ? 1 : 0);
                                                }));
}

void WordDiceEventInfoOpeDialog::ShowTask() {
  const OperationEventTask& task = OperationEventTask::Instance();
  // Either end counts, and both bounds are included: with a target of 10, a progress of 10 is
  // done, and so is a time left of 0.
  isActivityDone = task.currentProgress >= eventInfo->TaskTarget() || eventInfo->LeftTime() <= 0;
  Find<Text>("PlayButton/Label")->SetText(isActivityDone ? "OK" : "PLAY");
  Find("Time")->SetActive(!isActivityDone);
  Find("EndNotice")->SetActive(isActivityDone);
  Find<Text>("WinCount")->SetNumber(task.currentProgress);
  Find<TaskProgressView>("TaskBar")->SetData(task.currentActivityDetail, task.currentProgress);
}

void WordDiceEventInfoOpeDialog::OnPlayClicked() {
  // The coins are checked only once MayPlay agrees. A refusal from either stops here, before the
  // match dialog and the reports.
  if (!MayPlay() || !CheckCoinsToBattle("worddice_info_dialog")) return;
  MoleOnlineMatchOpeDialog::ShowDialog(false, PlayMode::WordDice);
  FirebaseAnalyticsUtil::recordUserBehavior("worddice_info_play");
  // A tap in a pop-up is counted a second time under its page, to set against the shows reported
  // in SetContext.
  if (selfContext->IsGuide)
    FirebaseAnalyticsUtil::recordUserBehavior("worddice_auto_popup_click", selfContext->Page);
}

}  // namespace brisvane
