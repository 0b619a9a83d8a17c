#include "frame/dialogs/dialog_manager.h"
#include "home/notices/add_diamonds_dialog.h"
#include "home/notices/clue_dialog_context.h"
#include "home/notices/loading_dialog.h"
#include "home/notices/tip_controller.h"
#include "support/board_test.h"

namespace brisvane {
namespace {

using NoticesLook = BoardTest;

// Each over the board, where most of them are seen, and each gone again by itself or by one call.
TEST_F(NoticesLook, CoinsATipTheSpinnerAndAClue) {
  LaunchAtLevel(24);
  EnterLevel();
  WaitForBoard();
  AddDiamondsDialog::AddDiamonds(10);
  Wait(1.1);
  Shot("coins_flying");
  WaitForNoDialog();

  TipController::instance->ShowTip("Sorry, a video isn't available at this time.", nullptr);
  Wait(0.6);
  Shot("tip");
  Wait(1.2);
  EXPECT_FALSE(SeesText("Sorry"));

  LoadingDialog::StartLoading();
  Wait(0.5);
  Shot("loading");
  LoadingDialog::EndLoading();

  DialogManager::ShowDialog(DialogType::Clue, ClueDialogContext("Not a legal word!"));
  Wait(0.6);
  Shot("clue");
  WaitForNoDialog();
}

}  // namespace
}  // namespace brisvane
