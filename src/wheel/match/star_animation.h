#pragma once

#include "frame/prelude.h"

namespace brisvane::Wheel {

// Stars that fly to a seat, between places in world units. `onComplete` follows the last landing by
// half a second; nothing runs once the effect is gone.
class StarAnimation final : public Component {
 public:
  static constexpr int minCount = 1;
  static constexpr int maxCount = 25;
  // Hears how many stars have just landed.
  using Landing = std::function<void(int)>;

  // One by one.
  static void Show(NodeRef canvas, int starCount, Vec2 fromPos, Vec2 targetPos, Landing onCallBack,
                   Action onComplete = nullptr);
  // As a burst of groups.
  static void ShowSolveFinish(NodeRef canvas, int starCount, Vec2 fromPos, Vec2 targetPos, Landing onCallBack,
                              Action onComplete);
  // The groups' shares, in random order.
  static std::vector<int> GetAverageMoney(int starCount);

 private:
  static StarAnimation& Make(NodeRef canvas, Landing onCallBack);
  void StartAnimation(int starCount, Vec2 fromPos, Vec2 targetPos, Action onComplete);
  void StartAnimationSolveFinish(int starCount, Vec2 fromPos, Vec2 targetPos, Action onComplete);
  void Configure(const Json& settings) override { starPrefab = settings["starPrefab"].AsString(); }
  Handle<Node> MakeStar(Vec2 place);
  Action LandingOf(Handle<Node> star, int amount);
  Tween StarFly(const std::vector<Vec2>& path, float seconds);
  Tween PlayAnim(float start, int share, Vec2 fromPos, Vec2 targetPos);
  void Finish(Action onComplete);

  std::string starPrefab;
  Landing onLanding;
  Tween tweener;
};

}  // namespace brisvane::Wheel
