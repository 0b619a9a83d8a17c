#pragma once

#include "frame/prelude.h"
#include "frame/widgets/toggles.h"

namespace brisvane {

// Home, sound and music buttons on a panel that unfolds to y = 0. See Pieces/DropDownMenu.
class DropDownMenu : public Component {
 public:
  void Initialize();
  void Dispose();
  void Appear(bool animated) { Slide(1, {GetNode().Position().x, 0}, animated); }
  void Disappear(bool animated) { Slide(0, initPosition, animated); }

  void OnHomeClicked();
  void OnAudioClicked();
  void OnMusicClicked();

 private:
  void Created() override;
  void Slide(float alpha, Vec2 position, bool animated);

  Handle<Button> homeButton;
  Handle<ToggleButton> soundEffectButton;
  Handle<ToggleButton> musicButton;
  Vec2 initPosition{0, 0};
  Tween tweener;
};

}  // namespace brisvane
