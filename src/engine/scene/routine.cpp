/*
 * Keeps the running coroutines in one list and resumes those whose wait is over. Start runs a
 * routine up to its first wait; ResumeDue and ResumeEndOfFrame then carry it on through
 * ResumeThose. Stopping only marks an entry as ended, and the next pass erases it from the list.
 */
#include "engine/scene/routine.h"

#include "engine/core/clock.h"
#include "engine/core/run_state.h"
#include "engine/scene/node.h"

namespace engine {

struct RunningRoutine {
  // The lambda that the routine was written in; its captures must outlive the coroutine's frame.
  std::shared_ptr<void> keepAlive;
  // Declared after keepAlive, so that it is destroyed first, while the captures still exist.
  Routine routine;
  Handle<Component> host;
  Wait::Kind waitsFor = Wait::Kind::Frame;
  double dueTime = 0;
  int64_t waitingSince = 0;
  bool ended = false;

  bool IsRunning() const { return !ended && host; }
};

namespace {

// Sums of frame lengths fall a hair short of the round figure that a caller asked for.
constexpr double kTimeTolerance = 1e-5;

RunState<std::vector<std::shared_ptr<RunningRoutine>>> routines;

double NowFor(Wait::Kind kind) { return kind == Wait::Kind::Real ? Clock::RealTime() : Clock::Time(); }

}  // namespace

bool RoutineHandle::IsRunning() const {
  const auto locked = running.lock();
  return locked && locked->IsRunning();
}

void RoutineHandle::Stop() {
  // Only a mark: the routine may be the caller, and a coroutine's frame must not be destroyed
  // while it runs.
  if (const auto locked = running.lock()) locked->ended = true;
}

RoutineHandle Routines::Start(Component& host, Routine routine, std::shared_ptr<void> keepAlive) {
  if (!host.GetNode().IsActiveInTree()) return {};
  const std::shared_ptr<RunningRoutine> running(
      new RunningRoutine{std::move(keepAlive), std::move(routine), host});
  routines->push_back(running);
  Resume(*running);
  RoutineHandle handle;
  handle.running = running;
  return handle;
}

void Routines::StopAll(const Component& host) {
  for (const auto& running : *routines) {
    if (running->host == &host) running->ended = true;
  }
}

void Routines::Resume(RunningRoutine& running) {
  const Routine::Frame frame = running.routine.frame;
  frame.resume();
  if (frame.done()) running.ended = true;
  // A finished frame stays suspended at its end, so its promise can still be read.
  const Wait wait = frame.promise().wait;
  running.waitsFor = wait.kind;
  // Seconds(0.5f) asked for at time 2 is due at 2.49999.
  running.dueTime = NowFor(wait.kind) + wait.seconds - kTimeTolerance;
  running.waitingSince = Clock::Frame();
}

void Routines::ResumeThose(bool (*isDue)(const RunningRoutine&)) {
  // Routines started meanwhile are appended, and wait for the next pass.
  for (size_t i = 0, count = routines->size(); i < count; ++i) {
    // Refers to the heap object, so it survives the list growing while the routine starts others.
    RunningRoutine& running = *(*routines)[i];
    if (running.IsRunning() && isDue(running)) Resume(running);
  }
  std::erase_if(*routines, [](const auto& running) { return !running->IsRunning(); });
}

void Routines::ResumeDue() {
  ResumeThose([](const RunningRoutine& running) {
    // Without the frame test, a wait of 0 seconds could be over within the frame that asked for
    // it.
    return running.waitsFor != Wait::Kind::EndOfFrame && running.waitingSince < Clock::Frame() &&
           NowFor(running.waitsFor) >= running.dueTime;
  });
}

void Routines::ResumeEndOfFrame() {
  ResumeThose([](const RunningRoutine& running) { return running.waitsFor == Wait::Kind::EndOfFrame; });
}

}  // namespace engine
