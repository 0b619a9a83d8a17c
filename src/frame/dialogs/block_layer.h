#pragma once

#include "frame/base/singleton.h"
#include "frame/prelude.h"

namespace brisvane {

// Swallows every tap on the scene while a tutorial plays a scripted step. See Pieces/BlockLayer.
class BlockLayer : public MonoSingleton<BlockLayer> {
 public:
  void Show() { GetNode().SetTakesTaps(true); }
  void Hide() { GetNode().SetTakesTaps(false); }
};

}  // namespace brisvane
