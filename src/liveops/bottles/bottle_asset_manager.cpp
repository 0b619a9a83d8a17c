/*
 * Picks bottle pictures from a configured list, by number or at random; the random pick is a drawn
 * index passed through the numbered one.
 */
#include "liveops/bottles/bottle_asset_manager.h"

namespace brisvane {

PictureRef BottleAssetManager::GetBottleSprite(int number) const {
  // An empty list must leave here, since the modulo below would divide by zero. With 3 sprites,
  // number 7 gives index 1.
  if (bottleSprites.empty()) return nullptr;
  return Picture::Load(bottleSprites[static_cast<size_t>(number) % bottleSprites.size()]);
}

PictureRef BottleAssetManager::GetRandomBottleSprite() const {
  return GetBottleSprite(Random::Fresh().Range(0, static_cast<int>(bottleSprites.size())));
}

REGISTER_COMPONENT(BottleAssetManager);

}  // namespace brisvane
