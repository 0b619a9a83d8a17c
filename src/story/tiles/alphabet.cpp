/*
 * Loads the letter pictures once and finds them by their distance from 'A'.
 */
#include "story/tiles/alphabet.h"

#include "frame/helpers/string_util.h"

namespace brisvane {

REGISTER_COMPONENT(Alphabet);
REGISTER_COMPONENT(CrossTool);

LetterSprites::LetterSprites() {
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    alphabet.push_back(Picture::Load(fmt::format("Art/letters/{}", letter)));
}

PictureRef LetterSprites::GetLetterSprite(char letter) const {
  // 'C' gives index 2, '*' clamps to 0 and 'a' to 25; the cast keeps bytes above 127 from going
  // negative.
  return alphabet[std::clamp<int>(static_cast<unsigned char>(letter), 'A', 'Z') - 'A'];
}

PictureRef CrossTool::GetLetterSprite(char letter) const {
  return LetterSprites::GetLetterSprite(StringUtil::ToUpper({&letter, 1}).front());
}

}  // namespace brisvane
