/*
 * Starts or stops the particle effects below a node, looking them up afresh on each call.
 */
#include "story/tiles/explosions.h"

namespace brisvane {

REGISTER_COMPONENT(BombExplosion);
REGISTER_COMPONENT(FrozenExplosion);

void Explosion::PlayExplosionParticle() {
  for (Particles* effect : GetNode().AllBelow<Particles>()) effect->Play();
}

void Explosion::StopExplosionParticle() {
  for (Particles* effect : GetNode().AllBelow<Particles>()) effect->Stop();
}

}  // namespace brisvane
