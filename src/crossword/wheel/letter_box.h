#pragma once

#include "frame/prelude.h"

namespace brisvane::CrossChallenge {

// One letter on the wheel. Being selected does not show on it: the trail and the bubble tell.
class LetterBox final : public Component {
 public:
  void SetLetter(char value);
  char Letter() const { return letter; }
  void SetSelectedBgStatus(bool status) { isSelected = status; }
  bool IsSelected() const { return isSelected; }
  // Moves and turns the box's face, not the box.
  Tween Shake();

  // Its letter's place in the level's letters.
  int Index = 0;

 private:
  char letter = 0;
  bool isSelected = false;
};

using LetterBoxes = std::vector<Handle<LetterBox>>;

}  // namespace brisvane::CrossChallenge
