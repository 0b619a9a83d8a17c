/*
 * Blinks the underline or holds it still; one tween drives the blinking, and each change of mode
 * starts or kills it.
 */
#include "story/row/cursor.h"

namespace brisvane {

REGISTER_COMPONENT(Cursor);

namespace {
constexpr float kOffTime = 0.4f;
constexpr float kOnTime = 0.6f;
}  // namespace

void Cursor::StartAnim() {
  // Repeated calls must not restart the blink, or the underline would stay dark.
  if (tweener.IsPlaying()) return;
  SetActive(true);
  Find("Glow")->SetActive(true);
  const Handle<Node> underline = Find("Underline");
  tweener = Sequence()
                .Call([underline] { underline->SetAlpha(0); })
                .Interval(kOffTime)
                .Call([underline] { underline->SetAlpha(1); })
                .Interval(kOnTime)
                .Loops(kForever)
                .Unscaled()
                .Play(this);
}

void Cursor::StopAnim() {
  tweener.Kill();
  SetActive(false);
}

void Cursor::SetAlpha(float alpha) {
  // A running blink would overwrite the alpha set below.
  tweener.Kill();
  SetActive(true);
  Find("Glow")->SetActive(false);
  Find("Underline")->SetAlpha(alpha);
}

}  // namespace brisvane
