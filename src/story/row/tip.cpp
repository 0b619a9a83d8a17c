/*
 * Fades a message in, keeps it for five seconds and hides it, and ignores new messages while one
 * is up.
 */
#include "story/row/tip.h"

namespace brisvane {

REGISTER_COMPONENT(Tip);

namespace {
constexpr float kFadeInTime = 0.2f;
constexpr float kStayTime = 5;
}  // namespace

void Tip::ShowMessage(std::string message) {
  if (message.empty()) {
    // The running sequence goes too, so that the next message is not dropped as if this one were
    // still up.
    showing.Kill();
    return SetActive(false);
  }
  if (showing.IsPlaying()) return;
  Find<Text>("Message")->SetText(std::move(message));
  GetNode().SetAlpha(0);
  SetActive(true);
  showing = Sequence()
                .Append(FadeTo(this, 1, kFadeInTime))
                .Interval(kStayTime)
                .OnComplete([this] { SetActive(false); })
                .Play(this);
}

}  // namespace brisvane
