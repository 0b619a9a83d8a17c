#pragma once

#include "frame/base/singleton.h"
#include "frame/prelude.h"

namespace brisvane {

// The bottles of many shapes that later events use.
class BottleAssetManager : public MonoSingleton<BottleAssetManager> {
 public:
  // Null when there are none. Any number picks one, by going round the list.
  PictureRef GetBottleSprite(int number) const;
  PictureRef GetRandomBottleSprite() const;

 private:
  void Configure(const Json& settings) override { bottleSprites = settings["bottleSprites"].AsStrings(); }

  std::vector<std::string> bottleSprites;
};

}  // namespace brisvane
