#pragma once

#include <functional>

namespace engine {

// One thread that makes saves in the order they were asked, so that the game's thread does not wait
// for the disk. It lives until the process ends, and writes what was asked before it goes.
class SaveWriter {
 public:
  static void Add(std::function<void()> save);
  // Returns once every save added before has been made. Not from a save.
  static void Settle();
};

}  // namespace engine
