#pragma once

#include "engine/graphics/picture.h"
#include "frame/base/singleton.h"
#include "home/rules/collectable.h"

namespace brisvane {

// The pictures of the escape objects, by their asset names. Every lookup may give null.
class ObjectList : public MonoSingleton<ObjectList> {
 public:
  PictureRef GetToolSprite(int toolId) const;
  PictureRef GetItemSprite(int itemId) const;
  PictureRef GetItemDropSprite(int itemId) const;
  PictureRef GetDropObjectSprite(const ICollectable& collectable) const;
  // Null until digging has begun.
  PictureRef GetHoleSprite() const;

 private:
  void Configure(const Json& settings) override;

  std::vector<PictureRef> escapeToolSprites;
  std::vector<PictureRef> escapeItemSprites;
  std::vector<PictureRef> escapeDropItemSprites;
  std::vector<PictureRef> holeSprites;
};

}  // namespace brisvane
