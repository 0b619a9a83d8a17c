/*
 * Shows or hides one letter's picture and can pop it in.
 */
#include "crossword/scene/alphabet.h"

#include "story/tiles/alphabet.h"

namespace brisvane::CrossChallenge {

REGISTER_COMPONENT_AS(Alphabet, "CrossLetter");

// The character '0' counts as no letter, just like an empty value.
void Alphabet::SetLetter(std::optional<char> value) {
  constexpr char kNoLetter = '0';
  const char letter = value.value_or(kNoLetter);
  if (letter != kNoLetter) Find<Image>("")->SetPicture(CrossTool::Instance->GetLetterSprite(letter));
  SetActive(letter != kNoLetter);
}

// Scale and alpha are set at once, so the picture starts large and unseen.
void Alphabet::LetterScaleAnim() {
  constexpr float kStartScale = 1.2f, kTime = 0.3f;
  GetNode().SetScale(kStartScale);
  GetNode().SetAlpha(0);
  Sequence().Append(ScaleTo(this, 1, kTime)).Join(FadeTo(this, 1, kTime)).Play(this);
}

}  // namespace brisvane::CrossChallenge
