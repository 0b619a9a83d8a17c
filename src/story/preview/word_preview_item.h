#pragma once

#include "frame/prelude.h"

namespace brisvane::CrossChallenge {

// The preview bubble's label and background, as wide as its word.
class WordPreviewItem final : public Component {
 public:
  // With `isHideChar`, every `unknowChar` shows as "?".
  void SetLetters(std::string letters, std::string_view unknowChar, bool isHideChar);
  void UpdateBackground(PictureRef sprite) { Find<Image>("")->SetPicture(std::move(sprite)); }
};

}  // namespace brisvane::CrossChallenge
