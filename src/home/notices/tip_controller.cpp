/*
 * Shows one tip at a time: each call clears the last one, builds a new node and fades it in and
 * out.
 */
#include "home/notices/tip_controller.h"

namespace brisvane {

REGISTER_COMPONENT(TipController);

namespace {

constexpr int kOrderOverDialogs = 20;
constexpr float kFadeInTime = 0.2f;
constexpr float kStayTime = 1;
constexpr float kFadeOutTime = 0.5f;

}  // namespace

void TipController::ShowTip(std::string message, Action onComplete) {
  tweener.Kill();
  if (tip) tip->Destroy();
  tip = Instantiate("Prefab/Tip", this);
  tip->Find<Text>("Message")->SetText(std::move(message));
  tip->SetLayer("UI", kOrderOverDialogs);
  tip->SetAlpha(0);
  // The node goes before the callback runs, so a callback that shows another tip starts with this
  // one gone.
  const auto finish = [shown = tip, onComplete] {
    shown->Destroy();
    if (onComplete) onComplete();
  };
  tweener = Sequence()
                .Append(FadeTo(tip, 1, kFadeInTime))
                .Interval(kStayTime)
                .Append(FadeTo(tip, 0, kFadeOutTime))
                .OnComplete(finish)
                .Play(this);
}

}  // namespace brisvane
