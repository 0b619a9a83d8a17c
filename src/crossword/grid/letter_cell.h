#pragma once

#include "crossword/rules/level_progress_info.h"
#include "crossword/scene/alphabet.h"
#include "frame/prelude.h"

namespace brisvane::CrossChallenge {

enum class ShowType { None, Answer, Placeholder, Hint };

class LetterCell;
using Cells = std::vector<Handle<LetterCell>>;

// One cell of the grid. It writes to its entry of the level's record.
class LetterCell final : public Component {
 public:
  void SetInfo(EntryRef entry);
  void SetShowType(ShowType type);
  bool IsShown() const { return letterInfo->IsShown; }
  void SetShown(bool shown);
  void SetLetter(std::optional<char> letter) { alphabet->SetLetter(letter); }

  // These do nothing while the cell is busy, which it is for a moment after an answer was found.
  void AnimShowLetter(bool isAnswerFound, Action action);
  void ShowHint();
  // For the last hidden cell of its answer, and of the whole grid.
  void ShowHintLast(const Cells& cells, bool isLast);
  void ShowHintChapterLast(const Cells& cells, Action action);

  void PlayHintAnim();
  void KillTween() { tweener.Kill(); }
  // Blinks and shakes along the word, which was found before.
  void Flash(bool isHorizontal);

 private:
  void Configure(const Json& settings) override;
  void Created() override;
  void RevealByHint(ShowType type);

  std::vector<std::string> backgroundSprites;
  Handle<Alphabet> alphabet;
  EntryRef letterInfo;
  bool isAnimating = false;
  Tween tweener;
  Tween flash;
};

}  // namespace brisvane::CrossChallenge
