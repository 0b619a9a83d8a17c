#pragma once

#include "frame/dialogs/dialog_context.h"
#include "story/rules/chapter_info.h"

namespace brisvane {

struct ChapterTalkDialogContext : DialogContext {
  ChapterTalkDialogContext(bool isNew, const ChapterInfo& current, const ChapterInfo* last, Breadcrumb from)
      : DialogContext(std::move(from)), IsNew(isNew), CurrentChapterInfo(&current), LastChapterInfo(last) {}

  // Starts with the new chapter's card instead of the finished one's.
  bool IsNew;
  const ChapterInfo* CurrentChapterInfo;
  // Null before the first chapter.
  const ChapterInfo* LastChapterInfo;
};

struct TransitionUtil {
  // Opens the talk that begins a chapter, once for each level.
  static void OpenNewMission(int currentLevel, bool isNewMission, const ChapterInfo& info,
                             const ChapterInfo* oldInfo, Breadcrumb messageTracking);
};

}  // namespace brisvane
