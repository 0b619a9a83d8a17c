#include "app/game.h"

namespace brisvane {

void StartGame() { Stage::LoadScene("Splash"); }

}  // namespace brisvane
