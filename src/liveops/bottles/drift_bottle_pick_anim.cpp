#include "frame/prelude.h"

namespace brisvane {
namespace {

constexpr float kSwayToX = -120;
constexpr float kSwayTime = 0.5f;

// Sways the pick button as if it floated.
class DriftBottlePickAnim : public Component {
  void Created() override { oriPos = GetNode().Position(); }

  void Enabled() override {
    sequence = MoveXTo(this, kSwayToX, kSwayTime).Loops(kForever, Loop::Yoyo).Play(this);
  }

  void Disabled() override {
    sequence.Kill();
    GetNode().SetPosition(oriPos);
  }

  Vec2 oriPos{0, 0};
  Tween sequence;
};

REGISTER_COMPONENT(DriftBottlePickAnim);

}  // namespace
}  // namespace brisvane
