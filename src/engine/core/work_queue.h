#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A few helper threads that take jobs in the order given. Jobs not yet begun when it goes are
// dropped, and their futures break.
class WorkQueue {
 public:
  explicit WorkQueue(unsigned helperCount);
  ~WorkQueue();
  WorkQueue(const WorkQueue&) = delete;
  WorkQueue& operator=(const WorkQueue&) = delete;

  template <class Job>
  std::future<std::invoke_result_t<Job>> Submit(Job job) {
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
    auto result = task->get_future();
    Push([task] { (*task)(); });
    return result;
  }

 private:
  void Push(std::function<void()> job);
  void Serve(const std::stop_token& stop);

  std::mutex mutex;
  std::condition_variable_any wake;
  std::deque<std::function<void()>> jobs;
  // Last, so that the helpers stop before what they use goes.
  std::vector<std::jthread> helpers;
};

}  // namespace engine
