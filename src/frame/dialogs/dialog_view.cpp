/*
 * Provides the button wiring and the animations that dialogs share. SetUpView has to run before
 * PopIn, because it finds the panel and records the scale at which the swell ends.
 */
#include "frame/dialogs/dialog_view.h"

#include "frame/reg.h"

namespace brisvane {
namespace {

constexpr float kFadeInTime = 0.15f;
constexpr float kSwellTime = 0.5f;
constexpr float kFadeOutTime = 0.1f;
constexpr float kShrinkTime = 0.15f;

}  // namespace

Handle<Button> DialogView::OnClick(std::string_view buttonName, Action handler) {
  const Handle<Button> button = Find<Button>(buttonName);
  // Added under this dialog as owner, which is how StopListening finds it again.
  if (button) button->clicked.Add(this, std::move(handler));
  return button;
}

void DialogView::SetUpView() {
  if (!GetNode().GetSorting()) GetNode().SetLayer("UI");
  panel = TryFind("Panel");
  if (panel) originViewScaleValue = panel->Scale();
}

void DialogView::StopListening() {
  for (Button* button : GetNode().AllBelow<Button>()) button->clicked.Remove(this);
  Reg::EventDispatcher.RemoveEventListeners(this);
}

Tween DialogView::PopIn(float delay) {
  // Hidden at once, so that nothing shows during the delay.
  GetNode().SetAlpha(0);
  const Tween sequence = Sequence().Interval(delay).Append(FadeTo(this, 1, kFadeInTime)).Unscaled();
  if (!panel) return sequence;
  panel->SetScale(0);
  return sequence.Join(ScaleTo(panel, originViewScaleValue, kSwellTime).With(Ease::OutBack));
}

Tween DialogView::PopOut() {
  // The interval holds the sequence at 0.15 seconds even without a panel, although the fade is
  // over after 0.1.
  const Tween sequence = Sequence().Interval(kShrinkTime).Insert(0, FadeTo(this, 0, kFadeOutTime)).Unscaled();
  return panel ? sequence.Insert(0, ScaleTo(panel, 0, kShrinkTime)) : sequence;
}

}  // namespace brisvane
