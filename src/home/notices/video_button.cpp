#include "home/notices/video_button.h"

namespace brisvane {

REGISTER_COMPONENT(VideoButton);

void VideoButton::ShowReady(bool isReady) {
  Find<Button>("")->SetInteractable(isReady);
  Find("Icon")->SetActive(isReady);
  Find("Loading")->SetActive(!isReady);
}

}  // namespace brisvane
