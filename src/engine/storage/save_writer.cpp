/*
 * Runs saves one at a time on a background thread that the first Add starts. Add queues a save and
 * wakes the thread, Work takes saves from the front, and Settle waits until none is queued or
 * running. One mutex guards the queue and the flag.
 */
#include "engine/storage/save_writer.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {
namespace {

class Writer {
 public:
  void Add(std::function<void()> save) {
    {
      const std::lock_guard lock(mutex);
      waiting.push_back(std::move(save));
      if (!thread.joinable()) thread = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    }
    changed.notify_all();
  }

  void Settle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return waiting.empty() && !saving; });
  }

 private:
  void Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // The stop asked at exit still lets the saves waiting be made.
    while (changed.wait(lock, stop, [this] { return !waiting.empty(); })) {
      const std::function<void()> save = std::move(waiting.front());
      waiting.pop_front();
      // Settle needs this flag, because the queue can be empty while the last save still runs.
      saving = true;
      // Add must not wait for a running save. An exception from the save would end the process.
      lock.unlock();
      save();
      lock.lock();
      saving = false;
      changed.notify_all();
    }
  }

  std::mutex mutex;
  std::condition_variable_any changed;
  std::deque<std::function<void()>> waiting;
  bool saving = false;
  // Last, so that it stops and joins before the rest goes.
  std::jthread thread;
};

Writer& TheWriter() {
  static Writer writer;
  return writer;
}

}  // namespace

void SaveWriter::Add(std::function<void()> save) { TheWriter().Add(std::move(save)); }
void SaveWriter::Settle() { TheWriter().Settle(); }

}  // namespace engine
