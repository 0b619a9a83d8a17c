/*
 * Runs one drama from its opening to the level-clear page. A completed step either chains to a
 * sequel in a new dialog or ends the drama, which then shows the progress unless the context
 * ignores it. ShowLevelClearDialog is the shared exit for the end of the progress and for the skip
 * button, and may offer the next buttons instead of leaving. Stop sets isSkipping, after which
 * steps that still complete are dropped.
 */
#include "home/drama/drama_dialog.h"

#include "frame/storage/cplayer_prefs.h"
#include "frame/storage/pref_keys.h"
#include "home/drama/cut_scene_contexts.h"
#include "home/rules/drama_manager.h"
#include "home/rules/next_animation_manager.h"
#include "home/rules/object_manager.h"
#include "story/escape/object_views.h"

namespace brisvane {

void DramaDialog::Initialize(const DialogContextRef& context) {
  DialogBaseOf::Initialize(context);
  currentLevelOrder = Context().CurrentLevelOrder;
  ignoreProgress = Context().IgnoreProgress;
  player = DramaPlayer(this, this, [this](const DramaStepVO& step) { OnDramaCompleted(step); });
  if (const DramaRef& drama = Context().CurrentDrama; drama && drama->ShouldReset)
    player.ResetScene(drama->Scene);

  const int toolId = ObjectManager::GetToolId(currentLevelOrder);
  ShowEscapeObjects(GetNode(), toolId);
  gameProgress = Find<GameProgress>("Progress");
  gameProgress->SetActive(false);
  // Has to be found before the branch below, since retiring the button goes through this handle.
  quickButton = OnClick("SkipButton", &DramaDialog::OnSkipClicked);
  if (ignoreProgress) {
    RetireQuickButton();
  } else {
    gameProgress->SetData(ObjectManager::GetToolVoById(toolId), currentLevelOrder);
  }

  for (Button* button : Find("NextButtons")->AllBelow<Button>()) {
    button->clicked.Add(this, &DramaDialog::OnNextDialogClicked);
    button->SetActive(false);
    nextButtons.emplace_back(button);
  }
}

void DramaDialog::DoOpenAction() {
  // Only the first call starts the drama: exchange returns the old value, which is false once and
  // true from then on.
  if (std::exchange(isPlaying, true)) return;
  const DramaRef drama = Context().CurrentDrama;
  // Without a drama, an empty step takes the same way out as a completed one.
  drama ? player.PlayDramas(drama->Steps) : OnDramaCompleted({});
}

void DramaDialog::OnDramaCompleted(const DramaStepVO& step) {
  if (isSkipping) return;
  if (DramaRef sequel = DramaManager::GetDramaVoByTag(step.SkipTo)) return ChainTo(std::move(sequel));
  ignoreProgress ? ShowLevelClearDialog() : ShowProgress();
}

void DramaDialog::ShowProgress() {
  gameProgress->SetActive(true);
  CPlayerPrefs::SetInt(PrefKeys::LAST_SHOW_PROGRESS_LEVEL, currentLevelOrder);
  progressTweener = gameProgress->PlayAppearAnim([this] { RetireQuickButton(); });
  progressTweener.OnComplete([this] { ShowLevelClearDialog(); });
}

void DramaDialog::ChainTo(DramaRef drama) {
  // Leaving by a button while the blind falls would end the level twice.
  Stop();
  for (const auto& button : nextButtons) button->SetActive(false);
  DramaManager::ShowDramaAnimDialog(
      {currentLevelOrder, std::move(drama), ignoreProgress, OpenedFrom("game", Context().From)},
      Guard([this] { Close(); }));
}

void DramaDialog::ShowLevelClearDialog() {
  // With an animation to come, the dialog shows its buttons and stays open; a set without such
  // buttons goes straight to the page.
  if (NextAnimationManager::IsShowAnimation(currentLevelOrder) && !nextButtons.empty()) {
    for (const auto& button : nextButtons) button->SetActive(true);
    return;
  }
  Stop();
  OpenLevelClearPage(currentLevelOrder, Context().From);
  Close();
}

void DramaDialog::OnSkipClicked() { ShowLevelClearDialog(); }

void DramaDialog::OnNextDialogClicked() {
  Close();
  DialogManager::ShowDialog(DialogType::NextAnimationDialog,
                            NextAnimationDialogContext(currentLevelOrder, nullptr));
}

void DramaDialog::RetireQuickButton() {
  quickButton->clicked.Remove(this);
  quickButton->SetActive(false);
}

// Called before leaving and again from WillClose, so each step here has to bear being repeated.
void DramaDialog::Stop() {
  progressTweener.Kill();
  RetireQuickButton();
  isSkipping = true;
}

}  // namespace brisvane
