#pragma once

#include "frame/prelude.h"

namespace brisvane {

// For a component that wants to know when the scene or the dialog around it has been set up.
class CreateListener {
 public:
  virtual void OnCreate() = 0;

 protected:
  ~CreateListener() = default;
};

inline void SendOnCreate(Node& root) {
  for (CreateListener* listener : root.AllBelow<CreateListener>()) listener->OnCreate();
}

}  // namespace brisvane
