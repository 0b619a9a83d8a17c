#pragma once

#include "frame/prelude.h"

namespace brisvane {

// The point from which a reward's coins burst and then fly to the counter. It holds the debt that
// they carry (see HeldReward), paid as the first lands or as the point goes.
class AddDimondsAni : public Component {
 public:
  void Creat(std::string debt, const Action& callback, int showcount);
  // Pays the debt, once.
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
};

}  // namespace brisvane
