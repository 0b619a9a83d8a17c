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

// The top of the level holds the bar and the side buttons, the middle the row and the tiles: the
// wrong-word notice and Comma cover none of them, and keep their distance from every button.
TEST_F(NoticesLook, TheWrongWordNoticeAndTheSpiderStandClearOfTheBoardAtEveryShape) {
  constexpr float kButtonGap = 30;
  const auto apart = [](const Rect& a, const Rect& b) {
    return std::max(std::max(a.min.x - b.max.x, b.min.x - a.max.x),
                    std::max(a.min.y - b.max.y, b.min.y - a.max.y));
  };
  LaunchAtLevel(12);
  EnterLevel();
  WaitForBoard();
  DialogManager::ShowDialog(DialogType::Clue, ClueDialogContext("Not a legal word!"));
  Wait(0.6);
  ASSERT_TRUE(Sees("WordDiceEventEntry"));
  for (const Vec2 shape : {Vec2(540, 960), Vec2(450, 1050), Vec2(768, 1024)}) {
    Screen::Resize(shape);
    Wait(0.1);
    const float pixelsPerUnit = shape.x / Screen::CanvasSize().x;
    for (const char* loose : {"Clue/Panel", "SpiderNet/Spider"}) {
      const Rect rect = Sight().Find(loose)->pixels;
      for (const SeenNode& seen : Sight().Nodes()) {
        const std::string path = seen.node->Path();
        if (!path.starts_with("Synopsis/Board/Hud/") && !path.starts_with("Synopsis/Board/Content/"))
          continue;
        const float least = seen.tappable && seen.node->TakesTaps() ? kButtonGap * pixelsPerUnit : 0;
        EXPECT_GE(apart(rect, seen.pixels), least)
            << loose << " and " << path << " at " << shape.x << "x" << shape.y;
      }
    }
  }
}

}  // namespace
}  // namespace brisvane
