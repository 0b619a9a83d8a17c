#include "home/level_clear/lucky_spin_button.h"

namespace brisvane {
namespace {

// Degrees a second, for each second that is left.
constexpr float kSpeed = 200;

}  // namespace

REGISTER_COMPONENT(LuckySpinButton);

void LuckySpinButton::Update() {
  if (isStopped) return;
  duration -= Clock::Delta();
  if (duration <= 0 && !isLoop) return Stop();
  if (duration <= 0) duration = kSpinTime;
  wheel->SetRotation(std::fmod(wheel->Rotation() - Clock::Delta() * duration * kSpeed, 360.f));
}

}  // namespace brisvane
