/*
 * Draws the blind first, then opens the grid at the current level's chapter; a chapter with id 3
 * gives index 2, and no chapter gives 0.
 */
#include "home/chapters/story_grid.h"

#include "frame/dialogs/dialog_manager.h"
#include "frame/scenes/scene_navigator.h"
#include "home/chapters/level_list_contexts.h"
#include "story/rules/game_data.h"

namespace brisvane {

void OpenStoryGridOfCurrentLevel() {
  SceneNavigator::ShowTransation(nullptr, TransitionType::Blind);
  const ChapterInfo* chapter = GameData::GetChapterByLevel(GameData::CurrentLevel);
  DialogManager::ShowDialog(DialogType::LevelListDialogB,
                            LevelListDialogBContext(Story::stickman, chapter ? chapter->id - 1 : 0, "main"));
}

}  // namespace brisvane
