/*
 * Puts a letter on a wheel box and builds the shake for a wrong answer.
 */
#include "crossword/wheel/letter_box.h"

#include "crossword/scene/alphabet.h"

namespace brisvane::CrossChallenge {

REGISTER_COMPONENT_AS(LetterBox, "CrossLetterBox");

void LetterBox::SetLetter(char value) {
  letter = value;
  Find<Alphabet>("Letter")->SetLetter(value);
  SetActive(true);
}

// Only builds the tween; the caller plays it. Four steps of 0.09 s last 0.36 s, and the final one
// returns the face to rest.
Tween LetterBox::Shake() {
  struct Step {
    float x, degrees;
  };
  constexpr Step kSteps[] = {{-12, 10}, {0, -2}, {12, 6}, {0, 0}};
  constexpr float kStepTime = 0.09f;
  const Handle<Node> bgImage = Find("Face");
  const Tween shake = Sequence();
  for (const auto [x, degrees] : kSteps)
    shake.Append(MoveXTo(bgImage, x, kStepTime)).Join(RotateTo(bgImage, degrees, kStepTime));
  return shake;
}

}  // namespace brisvane::CrossChallenge
