#include "driver/game_state.h"
#include "wheel/match/wheel_game_controller.h"

namespace brisvane {
namespace {

// The letters are those of the hidden tiles, in the order in which a solution types them.
const BoardReader wheel([]() -> Json {
  const auto match = Wheel::WheelGameController::Running();
  if (!match) return {};
  std::string letters;
  for (const auto& tile : match->gamePanel->HiddenTiles()) letters += tile->Answer;
  return Json::Object({{"answer", match->wheelLevelInfo.Text}, {"letters", letters}});
});

}  // namespace
}  // namespace brisvane
