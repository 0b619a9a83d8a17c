#pragma once

#include "frame/prelude.h"

namespace brisvane {

// A reward on a tile, paid when the tile is blown up.
class LetterBoxMark final : public Component {
 public:
  enum class EMark { Bomb, Diamond };

  // A trail flies in from the left and leaves the mark behind.
  void Activation(EMark eMark);
  // Pays an active mark, once.
  void ParentClickCallBack();
  void ShowMark(EMark eMark);
  void ShowMark() { ShowMark(state); }

 private:
  void Configure(const Json& settings) override { ControlTest = settings["ControlTest"].AsBool(); }
  void Update() override;
  void PayDiamond();

  EMark state = EMark::Bomb;
  bool active = false;
  // The keys 1 and 2 try the mark out.
  bool ControlTest = false;
  Tween tweener;
};

}  // namespace brisvane
