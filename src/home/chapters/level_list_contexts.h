// The arguments of the chapter list and the level grids.
#pragma once

#include "frame/dialogs/dialog_context.h"
#include "story/rules/story.h"

namespace brisvane {

struct ChapterListDialogContext : DialogContext {
  ChapterListDialogContext(Story story, bool isEndLevel, std::string from = {})
      : DialogContext(std::move(from)), story(story), IsEndLevel(isEndLevel) {}

  Story story;
  // A chapter has just ended, so the next one's lock springs open.
  bool IsEndLevel;
};

struct LevelListDialogBContext : DialogContext {
  LevelListDialogBContext(Story story, int chapterIndex, std::string from)
      : DialogContext(std::move(from)), story(story), ChapterIndex(chapterIndex) {}

  Story story;
  // From 0.
  int ChapterIndex;
};

struct LevelListDialogContext : DialogContext {
  bool IsFinalLevel = false;
};

}  // namespace brisvane
