#pragma once

#include "frame/prelude.h"
#include "home/rules/collectable.h"

namespace brisvane {

// The two lines that tell how far the tunnel has come, at the end of a cut-scene.
class GameProgress : public Component {
 public:
  // Without a tool, the speed counts as 0.
  void SetData(const ToolVO* toolVo, int currentLevelOrder);
  // Both are playing when they are returned. This callback runs once the lines are typed.
  Tween PlayAppearAnim(Action callback = nullptr);
  Tween PlayDisappearAnim(Action callback = nullptr);

  std::string todayProgressStr;
  std::string overallProgressStr;

 private:
  void Configure(const Json& settings) override;
  void Created() override;
  Tween MovePanelsTo(Vec2 drops, float seconds) const;

  Handle<Node> todayProgress;
  Handle<Node> overallProgress;
  Handle<Text> todayProgressText;
  Handle<Text> overallProgressText;
  Handle<Text> estimatedTimeText;
  std::string estimatedTimeStr;
  float tunnelMovePointY = 0;
};

}  // namespace brisvane
