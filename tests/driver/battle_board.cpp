#include "battle/board/word_dice_board.h"
#include "driver/game_state.h"
#include "engine/scene/stage.h"

namespace brisvane {
namespace {

// The answer is the best word that nobody has taken, and "cells" its path.
const BoardReader battle([]() -> Json {
  if (Stage::SceneName() != "WordDice") return {};
  const DiceBoard& dice = Stage::Root().Find<WordDiceBoard>("Board")->dice;
  std::string answer;
  for (const WordDiceAnswerInfo& valid : dice.vaildsWords) {
    if (!dice.foundedWords.contains(valid.word)) answer = valid.word;
  }
  const DiceBoard::Path path = dice.FindPath(answer);
  return Json::Object(
      {{"answer", answer}, {"letters", dice.letters}, {"cells", Json::Array({path.begin(), path.end()})}});
});

}  // namespace
}  // namespace brisvane
