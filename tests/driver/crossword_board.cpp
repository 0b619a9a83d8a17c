#include "crossword/rules/level_progress_manager.h"
#include "driver/game_state.h"

namespace brisvane {
namespace {

// The answer is the next one that still has a hidden cell.
const BoardReader crossword([]() -> Json {
  if (Stage::SceneName() != "CrossChallenge") return {};
  const auto record = CrossChallenge::LevelProgressManager::GetProgressInfo();
  const std::vector<std::string> open = record->GetHintableAnswers();
  return Json::Object({{"answer", open.empty() ? "" : open.front()},
                       {"letters", record->Letters},
                       {"answers", Json::Array({open.begin(), open.end()})}});
});

}  // namespace
}  // namespace brisvane
