#pragma once

#include "frame/prelude.h"
#include "story/row/letter_image_cell.h"
#include "story/rules/user_answer_state.h"

namespace brisvane {

// An earlier guess with its colours, as wide as its parent. A tap on a letter explains its colour.
class WordLine final : public Component {
 public:
  // The template's root needs a button and a LetterImageCell: Boards/Parts/ClueCell.
  void Initialize(std::string cellTemplate, int cells);
  // Makes the cells anew; they are empty without a guess.
  void SetAnswer(const UserAnswerState* answerState);
  void FillAnswer(const UserAnswerState& answerState);
  void Layout();

 private:
  void OnCellClicked(LetterImageCell& cell);

  std::string letterTemplate;
  int cellCount = 0;
  Vec2 cellSize{0, 0};
  std::vector<Handle<LetterImageCell>> letterCells;
};

}  // namespace brisvane
