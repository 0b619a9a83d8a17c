#include "app/game.h"

int main(int, char** arguments) {
  using namespace engine;
  Screen::Resize({540, 960});
  Instantiate(arguments[1]);
  for (int frame = 0; frame < 60; ++frame) App::Step(App::kFrameTime);
  App::Screenshot().WritePng(arguments[2]);
  App::EndRun();
}
