#pragma once

#include "frame/prelude.h"

namespace brisvane {

class DialogBase;

// What the registry and the highlight dialogs know of a tutorial.
class IGuideObject : public Component {
 public:
  // A highlight dialog has opened for this tutorial, whose elements go above its dim layer.
  virtual void OnAttach(DialogBase& dialog, const std::string& sortLayerName, int orderInLayer) = 0;
  virtual void OnDetach() = 0;
  // True when the tutorial started, which keeps the ones after it from being asked.
  virtual bool TryTriggerSelf() = 0;
};

}  // namespace brisvane
