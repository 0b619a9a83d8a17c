#pragma once

#include "frame/prelude.h"

namespace brisvane::Wheel {

// PRE_FINISH is taken by a reveal that is still to come: it counts as shown, and is still blank.
enum class LetterGridStatus { DISABLE, EMPTY, FILL, FINISH, PRE_FINISH };

// One tile of the phrase board.
class LetterItem final : public Component {
 public:
  void Init(int gridId);
  // A hidden tile draws its star value.
  void SetAnswer(char answer, bool isFinish);
  void ChangeStatus(LetterGridStatus newStatus, char letter = 0);
  // Takes the tile at once, and turns it when its place in the row of reveals comes.
  void ShowAnswer(bool withAnim, int index, Action onComplete, bool isRobotSolve);
  bool CheckAnswer() const;

  void ShowCursor();
  void ShowCursor(int gridId);
  void CloseCursor();

  LetterGridStatus Status() const { return status; }

  int GridId = 0;
  char Answer = 0;
  int Score = 0;
  char FillLetter = 0;
  bool isCursor = false;

 private:
  enum Cover { kSlot, kFace, kCursor };

  void Created() override;
  void SelectCover(Cover index);
  void Turn();

  Handle<Text> letterTxt;
  Handle<Text> scoreTxt;
  Handle<Node> scoreGroup;
  LetterGridStatus status = LetterGridStatus::DISABLE;
  Tween cursorSeq;
};

using Tiles = std::vector<Handle<LetterItem>>;

}  // namespace brisvane::Wheel
