/*
 * Draws a letter on a background for tiles and answer cells. A look sets background and ink, while
 * the tint is stored apart and multiplied in by Paint, so it survives a change of look.
 */
#include "story/tiles/letter_face.h"

#include "story/tiles/alphabet.h"

namespace brisvane {

void LetterFace::Configure(const Json& settings) {
  for (const Json& look : settings["looks"].Items())
    looks.push_back({ButtonStateSprites::Read(look.At(0)), ReadColor(look.At(1))});
}

void LetterFace::Created() {
  bgImage = Find<Image>("Face");
  letterImage = Find<Graphic>("Letter");
}

void LetterFace::SetSize(Vec2 size) {
  GetNode().SetSize(size);
  Node& face = bgImage->GetNode();
  // A 120-wide face in a 60-wide node is scaled by 0.5.
  face.SetScale(size / face.Size());
}

void LetterFace::ChangeButtonState(const ButtonStateSprites& sprites) {
  bgImage->SetPicture(sprites.NormalSprite);
}

void LetterFace::SetLetterColor(std::string_view htmlColor) {
  // Unreadable text keeps the old tint. A readable colour replaces the alpha too, so
  // SetLetterAlpha has to come after it.
  tint = Color::FromHex(htmlColor).value_or(tint);
  Paint();
}

void LetterFace::SetLetterAlpha(float alpha) {
  tint.a = alpha;
  Paint();
}

void LetterFace::ShowLook(int index) {
  ChangeButtonState(looks.at(index).sprites);
  ink = looks[index].ink;
  Paint();
}

void LetterFace::ShowLetter(char letter) {
  // Without an Alphabet in the scene the picture stays as it was.
  if (Alphabet::Instance) Find<Image>("Letter")->SetPicture(Alphabet::Instance->GetLetterSprite(letter));
}

void LetterFace::Paint() { letterImage->SetColor(ink * tint); }

}  // namespace brisvane
