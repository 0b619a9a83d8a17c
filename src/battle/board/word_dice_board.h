#pragma once

#include "battle/board/board_letter_box.h"
#include "battle/rules/dice_board.h"
#include "frame/prelude.h"
#include "liveops/rules/ope_app_event.h"
#include "story/preview/word_preview.h"

namespace brisvane {

// The dice on the table, and the player's drags across them.
class WordDiceBoard : public Component {
 public:
  void SetBoardLetters();
  void ShowStartAnim();
  // Time is up: a drag under way is dropped, and no other starts.
  void EndTurn();

  DiceBoard dice;
  Signal<const WordDiceAnswerInfo&> wordClaimed;

 private:
  void Created() override;
  void Update() override;

  void SetGroupData(int columns);
  void StartDraw(const OpeAppEventOf<Vec2>& event);
  void DrawLetterBox(const OpeAppEventOf<Vec2>& event);
  void TryAddLetter(Vec2 id);
  void StopDraw();
  void ResponseAnswerCallBack(WordPreview::PreviewResultType result, std::string_view sprite);
  void RestorLetters();
  void DrawLine();

  void OnHintClicked();
  void ShowAnswerByPos(const DiceBoard::Path& path);
  void OnPassClicked();
  void OnGoBackClicked();

  std::vector<Handle<BoardLetterBox>> _boardLetterBoxes;
  Handle<WordPreview> preview;
  DiceBoard::Path drawLetterIds;
  bool isYourTurn = true;
  Tween seq;
};

}  // namespace brisvane
