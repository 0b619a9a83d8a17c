#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"

namespace engine {

// The desktop window: feeds its events to the engine and shows the stage.
class Window {
 public:
  // A size of 0 picks one that suits the display. Throws, with one line, when there is no display.
  Window(const std::string& title, std::string_view iconPicture, Vec2 size);
  ~Window();

  // Runs frames until the window is closed or the game quits.
  void Run();

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace engine
