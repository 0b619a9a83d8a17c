/*
 * Finds the word board on screen through the operating zone and reports its answer and letters to
 * the driver. The reader registers itself during static construction. It checks for a board before
 * it asks for the answer, which AnswerOnScreen relies on.
 */
#include "driver/word_board.h"

#include "commerce/rules/user_strategy.h"
#include "driver/game_state.h"
#include "frame/storage/cplayer_prefs.h"
#include "story/board/game_view.h"

namespace brisvane {
namespace {

Json ReadWordBoard() {
  const BoardView* board = WordBoardOnScreen();
  if (!board) return {};
  return Json::Object({{"answer", AnswerOnScreen()}, {"letters", board->ProgressInfo()->Letters}});
}

const BoardReader wordBoardReader(ReadWordBoard);

}  // namespace

BoardView* WordBoardOnScreen() {
  BoardView* board =
      OperatingZone::Instance ? OperatingZone::Instance->GetNode().GetAbove<BoardView>() : nullptr;
  return board && board->ProgressInfo() ? board : nullptr;
}

std::string AnswerOnScreen() {
  const BoardView& board = *Handle(WordBoardOnScreen());
  const LevelProgressInfo& level = *board.ProgressInfo();
  // Only a GameView on such a level reads the stored answer, and the level's own serves until one
  // is stored.
  if (!dynamic_cast<const GameView*>(&board) || !UserStrategy::IsDnyamicAnswer(level.LevelOrder))
    return level.Answer;
  return CPlayerPrefs::GetString(
      UserStrategy::PREF_KEY_DYNAMIC_ANSWER_LEVEL_ + std::to_string(level.LevelOrder), level.Answer);
}

}  // namespace brisvane
