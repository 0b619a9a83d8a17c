#include "app/game.h"
#include "engine/app/window.h"

int main() {
  engine::Window window("Brisvane", "Art/brand/icon", {0, 0});
  brisvane::StartGame();
  window.Run();
  engine::App::EndRun();
}
