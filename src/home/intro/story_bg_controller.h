#pragma once

#include "engine/animation/animator.h"
#include "frame/scenes/scene_base_controller.h"

namespace brisvane {

// The prologue, in four pictures: the police car, the arrest, the court and the ride to Brisvane.
class StoryBgController : public SceneBaseControllerOf<SceneContext> {
 public:
  void Initialize(const SceneContextRef& context) override;
  void Dispose() override;
  void GoBack() override {}

  // Ends the arrest and the ride at once, as they would have ended.
  void StopCurrentAnim();

 private:
  void Configure(const Json& settings) override;
  void Created() override;
  void Update() override;

  void OnNextClick();
  void ShowScene0();
  void ShowScene1();
  void ShowScene2();
  void ShowScene3();
  void SceneThreeAnim();
  void CarShakeAnim();
  void TapTextAnim();
  void HideTapHint();
  Tween Say(Node& bubble, float scale, float swellTime, const std::string& line);

  Handle<Button> nextButtton;
  // The pulse, behind the steady words of `tapHint`.
  Handle<Node> tapImage;
  Handle<Node> tapHint;
  std::array<Handle<Node>, 4> containers;
  Handle<Animator> arrestAnimtor;
  Handle<Node> sayingBg1;
  Handle<Node> sayingBg3;
  Handle<Node> mask;
  PictureRef stopSprite1;
  Handle<Node> sceneryBg;
  Handle<Node> car;
  Tween oneTweener;
  Tween threeTweener;
  Tween tapTweener;
  // How far the road has scrolled, in widths of its picture.
  float spriteUV = 0;
  int storyId = 0;
};

}  // namespace brisvane
