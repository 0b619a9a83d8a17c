#pragma once

#include "frame/prelude.h"
#include "frame/widgets/button_state_sprites.h"

namespace brisvane {

// What tiles and answer cells share: the child "Face", with a "Letter" on it, in one of several looks.
class LetterFace : public Component {
 public:
  // Scales the face, so that a small one keeps its proportions.
  void SetSize(Vec2 size);
  void ChangeButtonState(const ButtonStateSprites& sprites);
  // These tint the letter, over the ink of its look.
  void SetLetterColor(std::string_view htmlColor);
  void SetLetterAlpha(float alpha);

 protected:
  // "looks" lists [background, ink] pairs.
  void Configure(const Json& settings) override;
  void Created() override;
  void ShowLook(int index);
  virtual void ShowLetter(char letter);

  Handle<Image> bgImage;
  Handle<Graphic> letterImage;

 private:
  struct Look {
    ButtonStateSprites sprites;
    Color ink;
  };

  void Paint();

  std::vector<Look> looks;
  Color ink = kWhite;
  Color tint = kWhite;
};

}  // namespace brisvane
