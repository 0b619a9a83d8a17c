#pragma once

#include "frame/prelude.h"
#include "home/rules/gift_manager.h"

namespace brisvane {

// The level-clear page's video button, which shows the gift behind it.
class GiftButton : public Component {
 public:
  // `coins` is what a coin gift pays.
  void Dress(GiftType gift, int coins);
  void ShowReady(bool isReady);
  // Pulses, and after a moment sparkles.
  void Beckon();
  // While the video plays, and for good if it is cut short.
  void Disable();

 private:
  Tween watchVideo;
};

}  // namespace brisvane
