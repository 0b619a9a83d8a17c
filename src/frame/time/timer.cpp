/*
 * Builds one coroutine per call, which waits and then runs the task on the host; the public
 * methods differ in what they wait for and how often.
 */
#include "frame/time/timer.h"

namespace brisvane {
namespace {

// Taken by value, because the coroutine outlives the call and references would dangle. With times
// at 0 or less the task runs without a wait.
Routine After(Wait wait, int times, Action task) {
  for (; times > 0; --times) co_await wait;
  if (task) task();
}

RoutineHandle Start(Component* host, Routine routine) {
  // Without a host the routine is dropped and the caller gets an empty handle.
  return host ? host->Run(std::move(routine)) : RoutineHandle();
}

}  // namespace

RoutineHandle Timer::Schedule(float delay, Action task, Component* host) {
  return Start(host, After(Seconds(delay), 1, std::move(task)));
}

RoutineHandle Timer::ScheduleRealtime(float delay, Action task, Component* host) {
  return Start(host, After(RealSeconds(delay), 1, std::move(task)));
}

void Timer::ScheduleEndOfFrame(Action task, Component* host) {
  ScheduleFrames(
      1, [task = std::move(task)] { task(); }, host);
}

RoutineHandle Timer::ScheduleFrames(int frames, Action task, Component* host) {
  return Start(host, After(EndOfFrame(), frames, std::move(task)));
}

}  // namespace brisvane
