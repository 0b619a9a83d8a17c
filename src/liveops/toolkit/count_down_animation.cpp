#include "frame/prelude.h"

namespace brisvane {
namespace {

constexpr float kQuarterTurn = -90;
constexpr float kTurnTime = 0.1f;
constexpr float kShakeDegrees = 60;
constexpr float kShakeTime = 0.2f;
constexpr float kPeriod = 1;

// Jerks the child "Pointer" on by a quarter turn each second. See Pieces/Stopwatch.
class CountDownAnimation : public Component {
  void Started() override {
    pointer = Find("Pointer");
    Tick();
  }

  void Tick() {
    Sequence()
        .Append(RotateBy(pointer, kQuarterTurn, kTurnTime).With(Ease::InQuad))
        .Append(ShakeRotation(pointer, kShakeDegrees, kShakeTime))
        .InsertCall(kPeriod, [this] { Tick(); })
        .Play(this);
  }

  Handle<Node> pointer;
};

REGISTER_COMPONENT(CountDownAnimation);

}  // namespace
}  // namespace brisvane
