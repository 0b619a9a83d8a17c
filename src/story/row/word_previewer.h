#pragma once

#include "frame/base/singleton.h"
#include "frame/events/app_event.h"
#include "frame/prelude.h"
#include "story/row/preview_letter_cell.h"
#include "story/rules/level_progress_info.h"

namespace brisvane {

// The answer row. The board owns the typed guess; this shows it, and reports taps on its cells.
class WordPreviewer final : public MonoSingleton<WordPreviewer> {
 public:
  // Before the board adds its own listeners.
  void Initialize(bool challengeMode);
  void Dispose();
  void SetInfo(LevelProgressRef info);
  void ClearInfo();

  // The cell that the next letter goes to.
  int CurrentLetterIndex() const { return currentLetterIndex; }
  // Typing takes two steps: Append moves on, and PreviewCell fills the cell that was left.
  void Append(bool autoUsing);
  void PreviewCell(int letterIndex, LetterRef info);
  void Insert(int slot, LetterRef info);
  void SwapCells(int from, int to);
  // Empties the cells from this one on, as a tap on it does.
  void TakeBackFrom(int index);
  // Back to the hints alone. Follow it with UpdateCursor.
  void Reset();
  void UpdateCursor();
  void SetEnableBackSpace(bool enable);

  // Adds the letter to the level's hints, unsaved, and calls back with its cell if one was left.
  void AppendHintLetter(char letter, const std::function<void(int)>& callback);
  // Flies that hint to its cell from a world position.
  void RevealHint(int index, Vec2 fromPosition, Action callback);
  void ShowLevelHint(int index, const Action& callback);

  // The first two end on an emptied row.
  void PlayIllegalWordAnim(Action completeCallback);
  void PlayWrongAnswerAnim(Action completeCallback);
  void PlayCorrectAnswerAnim(Action completeCallback, Action beforeComplete1s);

  std::vector<Handle<PreviewLetterCell>> letterCells;

 private:
  void SetHintStr();
  void Layout();
  int CellCount() const { return static_cast<int>(letterCells.size()); }
  bool HasCell(int index) const { return index >= 0 && index < CellCount(); }
  void ShowLetterAnim(int idx, LetterRef info);
  void ShowHintsFrom(int first);
  void CheckLettersNum();
  void OnCellClicked(const PreviewLetterCell& cell);
  void OnLetterBackSpace(const AppEventOf<int>& eve);
  void PlayMissAnim(ColorState color, float holdTime, Action completeCallback);
  void PlayFlash();

  Vec2 containerOriginalSize{0, 0};
  LevelProgressRef progressInfo;
  int currentLetterIndex = 0;
  // The hint at each position, or null.
  std::vector<LetterRef> allLetterInfos;
  Tween tweener;
  Handle<Cursor> cursorObj;
  bool isChallengeMode = false;
  bool isCorrectAnimIng = false;
};

}  // namespace brisvane
