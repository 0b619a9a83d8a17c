/*
 * Starts the flash animation and sends the light from 200 units before the first position to 250
 * past the last, in place of any sweep still running.
 */
#include "frame/animations/diy_flash.h"

#include "engine/animation/animator.h"

namespace brisvane {

REGISTER_COMPONENT(DIYFlash);

namespace {

constexpr float kRunUp = 200;
constexpr float kRunOut = 250;
// With a duration of 1, the sweep takes 0.8 seconds.
constexpr float kSweepShare = 0.8f;

}  // namespace

void DIYFlash::Play(Vec2 fromPos, Vec2 toPos, float height, int loop) {
  Find<Animator>("")->Play("Flash");
  const Handle<Node> light = Find("Light");
  light->SetPosition({fromPos.x - kRunUp, fromPos.y});
  GetNode().SetSize({toPos.x - fromPos.x, height});
  sequence.Kill();
  sequence = LocalMoveTo(light, {toPos.x + kRunOut, toPos.y}, duration * kSweepShare).Loops(loop).Play(this);
}

}  // namespace brisvane
