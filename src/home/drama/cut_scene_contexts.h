// The arguments of the cut-scenes that are no dramas, and the page on which they all end.
#pragma once

#include "frame/dialogs/dialog_manager.h"
#include "home/level_clear/level_clear_dialog_context.h"
#include "story/rules/game_data.h"

namespace brisvane {

struct NextAnimationDialogContext : DialogContext {
  NextAnimationDialogContext(int level, Breadcrumb from)
      : DialogContext(std::move(from)), CurrentLevel(level) {}

  int CurrentLevel;
};

// `from` is a breadcrumb or a name.
struct LyricDialogContext : DialogContext {
  template <class From>
  LyricDialogContext(int level, bool isLastLevel, From from)
      : DialogContext(std::move(from)), CurrentLevelOrder(level), IsLastLevel(isLastLevel) {}

  int CurrentLevelOrder;
  bool IsLastLevel;
};

inline void OpenLevelClearPage(int level, Breadcrumb from) {
  DialogManager::ShowDialog(DialogType::LevelClearDialog,
                            LevelClearDialogContext(level, GameData::IsLastLevel(level), std::move(from)));
}

}  // namespace brisvane
