#pragma once

#include "frame/prelude.h"

namespace brisvane {

// The point from which a reward's coins burst and then fly to the counter. It holds what is owed.
class AddDimondsAni : public Component {
 public:
  void Creat(int count, const Action& callback, int showcount);
  // Credits what is still owed.
  void AddDiamond();

 private:
  void Configure(const Json& settings) override;
  void Burst(float radius);
  void FlyToCounter(Handle<Node> coin);
  void Land(Handle<Node> coin);
  void FlashLight(Vec2 position);

  std::string coinPre;
  float InitRadius = 0;
  float initDuration = 1;
  float moveDuration = 1;
  int InitCount = 10;
  int willAddDiamonds = 0;
};

}  // namespace brisvane
