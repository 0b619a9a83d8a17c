/*
 * Runs jobs on helper threads that sleep on one condition until a job or a stop request wakes
 * them.
 */
#include "engine/core/work_queue.h"

namespace engine {

WorkQueue::WorkQueue(unsigned helperCount) {
  for (unsigned helper = 0; helper < helperCount; ++helper) {
    helpers.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
  }
}

WorkQueue::~WorkQueue() {
  // All are asked to stop before clear joins the first, so jobs still under way finish side by
  // side.
  for (std::jthread& helper : helpers) helper.request_stop();
  helpers.clear();
}

void WorkQueue::Push(std::function<void()> job) {
  {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
  }
  wake.notify_one();
}

void WorkQueue::Serve(const std::stop_token& stop) {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex);
      wake.wait(lock, stop, [this] { return !jobs.empty(); });
      if (stop.stop_requested()) return;
      job = std::move(jobs.front());
      jobs.pop_front();
    }
    job();
  }
}

}  // namespace engine
