#pragma once

#include "frame/prelude.h"

namespace brisvane {

// Plays every particle effect below its node.
class Explosion : public Component {
 public:
  void PlayExplosionParticle();
  void StopExplosionParticle();
};

// Smoke and chips: Pieces/BombExplosion.
class BombExplosion final : public Explosion {};
class FrozenExplosion final : public Explosion {};

}  // namespace brisvane
