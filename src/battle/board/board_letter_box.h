#pragma once

#include "frame/prelude.h"

namespace brisvane {

// A cell of the board. It posts presses and entries on the live-ops bus.
class BoardLetterBox : public Component, public PointerListener {
 public:
  // The letter stays hidden until LetterShowAnim.
  void SetLetter(char letter);
  void LetterShowAnim(float waitTime);
  void ChooseLetterBox(std::string_view sprite);
  void RestoreLetterBox();
  // Shows the verdict's picture for a moment.
  void ResponseAnswerCallBack(std::string_view sprite);

  // Row and column.
  Vec2 id{0, 0};

 private:
  void Created() override;
  void PointerDown(const Pointer&) override;
  void PointerEnter(const Pointer&) override;
  void Paint(std::string_view sprite);

  Handle<Node> view;
  Handle<Image> bgImage;
  PictureRef whiteSprite;
  Tween animSeq;
  // The pulse of a chosen cell, or the flash of a verdict.
  Tween effect;
};

}  // namespace brisvane
