#pragma once

#include "frame/prelude.h"

namespace brisvane {

// One delayed task, which is dropped when its host is deactivated or destroyed, or by Stop().
class Timer {
 public:
  static RoutineHandle Schedule(float delay, Action task, Component* host);
  static RoutineHandle ScheduleRealtime(float delay, Action task, Component* host);
  static void ScheduleEndOfFrame(Action task, Component* host);
  // 0 frames is at once, 1 the end of this frame.
  static RoutineHandle ScheduleFrames(int frames, Action task, Component* host);
};

}  // namespace brisvane
