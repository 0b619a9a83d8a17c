/*
 * Fades a label in, holds it for three seconds and fades it out.
 */
#include "home/notices/exp_tips.h"

namespace brisvane {

REGISTER_COMPONENT(ExpTips);

void ExpTips::ShowMessage(std::string message) {
  constexpr float kFadeTime = 0.1f, kStayTime = 3;
  Find<Text>("Message")->SetText(std::move(message));
  // Ends an earlier showing, whose fade-out would otherwise hide the new message early.
  showSequence.Kill();
  showSequence = Sequence()
                     .Append(FadeTo(this, 1, kFadeTime))
                     .Interval(kStayTime)
                     .Append(FadeTo(this, 0, kFadeTime))
                     .Play(this);
}

}  // namespace brisvane
