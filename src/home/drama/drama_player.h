#pragma once

#include "home/rules/drama_vo.h"

namespace brisvane {

// Plays the steps of dramas on a view. A running drama lives in the view, not in the player, and
// ends without a completion when the view goes.
class DramaPlayer {
 public:
  using StepHandler = std::function<void(const DramaStepVO& step)>;

  DramaPlayer() = default;
  // `onDramaCompleted` is not called once the host is gone.
  DramaPlayer(const Mortal* host, NodeRef view, StepHandler onDramaCompleted);

  void PlayDramas(const DramaSteps& steps) const;
  // Plays the scene's default drama, which undoes what the last drama left behind.
  void ResetScene(const std::string& scene) const;

  // When set, it hears of a state that its target lacks, in place of the error in the log.
  StepHandler onStateFailed;

 private:
  void Animate(Node& target, const std::shared_ptr<const DramaStepVO>& step) const;
  void Report(const DramaStepVO& step) const;

  Handle<const Mortal> host;
  Handle<Node> view;
  StepHandler onDramaCompleted;
};

}  // namespace brisvane
