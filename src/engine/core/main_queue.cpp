/*
 * Collects actions under a mutex and runs them on the thread that calls Deliver.
 */
#include "engine/core/main_queue.h"

#include <mutex>

#include "engine/core/run_state.h"

namespace engine {
namespace {

std::mutex mutex;
std::vector<Action> waiting;

std::vector<Action> TakeWaiting() {
  const std::lock_guard lock(mutex);
  return std::exchange(waiting, {});
}

const OnRunEnd dropWaiting([] { TakeWaiting(); });

}  // namespace

void MainQueue::Post(Action action) {
  const std::lock_guard lock(mutex);
  waiting.push_back(std::move(action));
}

void MainQueue::Deliver() {
  // The list is emptied before the first action runs, so an action may post again without a
  // deadlock; what it posts waits for the next delivery.
  for (const Action& action : TakeWaiting()) RunContained(action);
}

}  // namespace engine
