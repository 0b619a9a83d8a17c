#pragma once

#include "frame/prelude.h"

namespace brisvane {

// One flight of coins along a curve between two world positions. `onCallBack` runs as each arrives.
class MoneyFlyAnimation : public Component {
 public:
  static void Show(NodeRef container, int count, Vec2 fromPos, Vec2 targetPos, Action onCallBack,
                   Action onComplete);
  static void ShowChip(NodeRef container, int count, Vec2 fromPos, Vec2 targetPos, Action onCallBack,
                       Action onComplete);

  void StartAnimation(int starCount, Vec2 fromPos, Vec2 targetPos, Action onCallBack, Action onComplete);

 private:
  void Configure(const Json& settings) override { coinPrefab = settings["coinPrefab"].AsString(); }
  Tween StarFly(float time, const std::vector<Vec2>& path, Action onCallBack);

  std::string coinPrefab;
};

}  // namespace brisvane
