/*
 * Finds each step's target in the view and either switches it on or off, which completes the step
 * at once, or plays an animator state, which completes when the clip reports through
 * DramaCallback. A completed set step first starts its follow-ups. Only steps marked
 * TriggerComplete reach the owner's handler.
 */
#include "home/drama/drama_player.h"

#include "engine/animation/animator.h"
#include "home/drama/drama_callback.h"
#include "home/rules/drama_manager.h"

namespace brisvane {
namespace {

// Ignores case, so "True" passes, while "1" or "yes" reads as false.
bool ReadsTrue(std::string_view text) {
  return std::ranges::equal(text, std::string_view("true"), {},
                            [](unsigned char letter) { return std::tolower(letter); });
}

}  // namespace

DramaPlayer::DramaPlayer(const Mortal* owner, NodeRef root, StepHandler onCompleted)
    : host(owner), view(root), onDramaCompleted(std::move(onCompleted)) {}

void DramaPlayer::PlayDramas(const DramaSteps& steps) const {
  for (const auto& step : steps) {
    const Handle<Node> target = view ? view->TryFind(step->Target) : nullptr;
    if (!target) continue;
    if (step->Animated) {
      Animate(*target, step);
    } else {
      target->SetActive(ReadsTrue(step->Value));
      Report(*step);
    }
  }
}

void DramaPlayer::ResetScene(const std::string& scene) const {
  if (const DramaRef drama = DramaManager::GetDefaultDramaVo(scene)) PlayDramas(drama->Steps);
}

void DramaPlayer::Animate(Node& target, const std::shared_ptr<const DramaStepVO>& step) const {
  const Handle<Animator> animator = target.Find<Animator>("");
  if (!animator) return;
  const std::string controller = DramaManager::GetAnimControllerAssetName(*step);
  if (Animator::HasController(controller)) animator->SetController(controller);

  if (DramaCallback* callback = target.Get<DramaCallback>()) {
    // Holds copies of the player and the step, so it still works after the DramaPlayer that set it
    // is gone.
    callback->OnDramaStepCompleted = [player = *this, step, callback,
                                      reports = std::make_shared<int>(0)](int loops) {
      // The event carries the number of earlier reports to let pass: with 2, the first two are
      // ignored and the third completes the step.
      if (loops != (*reports)++) return;
      // Cleared before the follow-ups start, or it would wipe a handler that one of them sets on
      // this same target.
      callback->OnDramaStepCompleted = nullptr;
      if (const auto* set = dynamic_cast<const DramaStepSetVO*>(step.get()))
        player.PlayDramas(set->NextDramas);
      player.Report(*step);
    };
  }
  target.SetActive(true);
  if (onStateFailed && !animator->HasState(step->Value)) return onStateFailed(*step);
  animator->Play(step->Value);
}

void DramaPlayer::Report(const DramaStepVO& step) const {
  if (step.TriggerComplete && host) onDramaCompleted(step);
}

}  // namespace brisvane
