#include "home/drama/drama_callback.h"

#include "engine/animation/animator.h"

namespace brisvane {

REGISTER_COMPONENT(DramaCallback);

void DramaCallback::Created() {
  Find<Animator>("")->On("OnDramaStepComplete", this, [this](int loops) { OnDramaStepComplete(loops); });
}

void DramaCallback::OnDramaStepComplete(int loops) {
  // A copy, since the handler may clear or replace itself.
  if (const auto handler = OnDramaStepCompleted) handler(loops);
}

}  // namespace brisvane
