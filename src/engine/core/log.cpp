/*
 * Prints log lines and keeps the latest ones in two bounded lists, which callers take and thereby
 * empty. An error goes into both lists, so taking one leaves the other as it was.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace engine {
namespace {

constexpr size_t kRememberedLines = 1000;
constexpr const char* kLevelNames[] = {"info", "warning", "error"};

std::mutex mutex;
Log::Level printedFrom = Log::Level::Info;
std::deque<std::string> lines;
std::deque<std::string> errors;

void Remember(std::deque<std::string>& memory, const std::string& line) {
  // Drops the oldest line once the list is full.
  if (memory.size() == kRememberedLines) memory.pop_front();
  memory.push_back(line);
}

std::vector<std::string> Take(std::deque<std::string>& memory) {
  // Held across the copy and the clear, so that no line written in between is lost.
  const std::lock_guard lock(mutex);
  std::vector<std::string> taken(memory.begin(), memory.end());
  memory.clear();
  return taken;
}

}  // namespace

void Log::Write(Level level, const std::string& line) {
  const std::lock_guard lock(mutex);
  Remember(lines, line);
  if (level == Level::Error) Remember(errors, line);
  if (level < printedFrom) return;
  // The names are indexed by level and must stay in the order of the enum.
  std::fprintf(stderr, "%s: %s\n", kLevelNames[static_cast<int>(level)], line.c_str());
}

void Log::PrintFrom(Level level) { printedFrom = level; }
std::vector<std::string> Log::TakeErrors() { return Take(errors); }
std::vector<std::string> Log::TakeLines() { return Take(lines); }

}  // namespace engine
