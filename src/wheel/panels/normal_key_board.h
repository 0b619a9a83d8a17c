#pragma once

#include "frame/prelude.h"

namespace brisvane::Wheel {

struct KeyboardPanelContext {
  // Handed on with each letter.
  int star = 0;
  bool isSolve = false;
};

// The keys, made when they are first shown. Those of used letters are greyed out.
class NormalKeyBoard final : public Component {
 public:
  void Show(KeyboardPanelContext shownFor);
  void UpdateKeyBoard();

 private:
  void LoadCells();
  void SetAvailable(char key, bool available);
  void OnLetterClickEvent(char key);

  KeyboardPanelContext context;
  std::map<char, Handle<Button>> boardLetters;
};

}  // namespace brisvane::Wheel
