#pragma once

#include "frame/base/singleton.h"
#include "frame/prelude.h"

namespace brisvane {

// The pictures of "A" to "Z", white for tinting.
class LetterSprites {
 public:
  LetterSprites();
  // Anything outside the alphabet gives its nearer end.
  PictureRef GetLetterSprite(char letter) const;

 private:
  std::vector<PictureRef> alphabet;
};

// A scene's letters, by capital.
class Alphabet final : public MonoSingleton<Alphabet>, public LetterSprites {};

// The crossword's letters, in either case.
class CrossTool final : public MonoSingleton<CrossTool>, private LetterSprites {
 public:
  PictureRef GetLetterSprite(char letter) const;
};

}  // namespace brisvane
