#pragma once

#include "frame/dialogs/dialog_base.h"
#include "home/drama/drama_player.h"
#include "story/escape/game_progress.h"

namespace brisvane {

// A drama on a full-screen set of its own, followed by the tunnel's progress.
class DramaDialog : public DialogBaseOf<DramaContext> {
 public:
  void Initialize(const DialogContextRef& context) override;
  bool ShouldCloseOnEscape() const override { return false; }
  bool Closable() const override { return false; }

 protected:
  void WillClose() override { Stop(); }
  void DoOpenAction() override;
  void DoCloseAction() override { DidClose(); }

  int currentLevelOrder = 0;

 private:
  void OnDramaCompleted(const DramaStepVO& step);
  void ShowProgress();
  void ChainTo(DramaRef drama);
  void ShowLevelClearDialog();
  void OnSkipClicked();
  void OnNextDialogClicked();
  void RetireQuickButton();
  void Stop();

  DramaPlayer player;
  Handle<GameProgress> gameProgress;
  Handle<Button> quickButton;
  std::vector<Handle<Button>> nextButtons;
  bool ignoreProgress = false;
  Tween progressTweener;
  bool isPlaying = false;
  // The dialog is ending, and ignores what its drama still reports.
  bool isSkipping = false;
};

}  // namespace brisvane
