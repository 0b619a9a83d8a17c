/*
 * Switches a video button between ready and loading, and pays for a watched video on closing.
 * VideoReward joins two events: the reward event only sets a flag, and the closing event reads it
 * and pays.
 */
#include "home/notices/video_button.h"

#include "frame/reg.h"

namespace brisvane {

REGISTER_COMPONENT(VideoButton);
REGISTER_COMPONENT(VideoReward);

void VideoButton::ShowReady(bool isReady) {
  Find<Button>("")->SetInteractable(isReady);
  Find("Icon")->SetActive(isReady);
  Find("Loading")->SetActive(!isReady);
}

VideoReward& VideoReward::Listen(Component& screen, AppEventType rewarded, AppEventType closed, Action pay,
                                 Action afterClosing) {
  VideoReward& reward = screen.GetNode().Add<VideoReward>();
  reward.pay = std::move(pay);
  reward.afterClosing = std::move(afterClosing);
  Reg::EventDispatcher.AddEventListener(rewarded,
                                        DeclareHandler("OnRewarded", &reward, &VideoReward::OnRewarded));
  Reg::EventDispatcher.AddEventListener(closed, DeclareHandler("OnClosed", &reward, &VideoReward::OnClosed));
  return reward;
}

void VideoReward::OnClosed() {
  // The flag is cleared before `pay` runs, so the next closing pays only if its own showing earned
  // it.
  if (std::exchange(isRewarded, false) && pay) pay();
  if (afterClosing) afterClosing();
}

}  // namespace brisvane
