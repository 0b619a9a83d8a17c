#include "frame/prelude.h"

namespace brisvane {
namespace {

constexpr float kLightDelay = 0.4f;
constexpr float kLightFadeTime = 0.5f;
constexpr float kLightStep = -6;
constexpr float kLightStepTime = 0.1f;

// On the level-clear page's title: once that has landed, the diary turns its page and the light comes on.
class LevelClearTitleScript final : public Component {
  void Created() override {
    Find<Animator>("")->On("AniCallBack", this, [this](int) { AniCallBack(); });
  }

  void AniCallBack() {
    Find<Animator>("")->SetEnabled(false);
    Node& page = *GetNode().Parent();
    const Handle<Animator> diaryAni = page.Find<Animator>("Diary");
    diaryAni->SetEnabled(true);
    diaryAni->Play("Day");
    const Handle<Node> light = page.Find("Light");
    FadeTo(light, 1, kLightFadeTime).Delay(kLightDelay).Play(this);
    RotateBy(light, kLightStep, kLightStepTime)
        .With(Ease::Linear)
        .Delay(kLightDelay)
        .Loops(kForever, Loop::Incremental)
        .Play(this);
  }
};

REGISTER_COMPONENT(LevelClearTitleScript);

}  // namespace
}  // namespace brisvane
