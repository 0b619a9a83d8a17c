// The dramas as they are shipped: short cut-scenes, each a list of steps.
#pragma once

#include "frame/dialogs/dialog_context.h"
#include "frame/prelude.h"

namespace brisvane {

struct DramaStepVO {
  virtual ~DramaStepVO() = default;

  std::string DramaTag;
  // The target as it was written, without the "$" of an alias.
  std::string Name;
  // A path below the host's view.
  std::string Target;
  // The state to play or, for a step that is not animated, "true" or "false" for showing the node.
  std::string Value;
  bool Animated = false;
  // What follows when this step completes the drama: another drama's tag, or "escape".
  std::string SkipTo;
  bool TriggerComplete = false;
};

using DramaSteps = std::vector<std::shared_ptr<const DramaStepVO>>;

// A step that starts others when its animation completes.
struct DramaStepSetVO : DramaStepVO {
  DramaSteps NextDramas;
};

struct DramaVO {
  std::string Scene;
  std::string Tag;
  // The scene's default drama is to be played first.
  bool ShouldReset = false;
  DramaSteps Steps;
};

// Null for no drama.
using DramaRef = std::shared_ptr<const DramaVO>;

struct DramaListVO {
  int DramaCount = 0;
  std::vector<DramaRef> Dramas;
};

// The arguments of the cut-scene dialogs. `from` is a breadcrumb or a name.
struct DramaContext : DialogContext {
  template <class From>
  DramaContext(int level, DramaRef drama, bool ignoreProgress, From from)
      : DialogContext(std::move(from)),
        CurrentLevelOrder(level),
        CurrentDrama(std::move(drama)),
        IgnoreProgress(ignoreProgress) {}

  // The level that was won.
  int CurrentLevelOrder;
  DramaRef CurrentDrama;
  // No tunnel progress at the end, and no skipping.
  bool IgnoreProgress;
};

}  // namespace brisvane
