/*
 * Opens a chapter's talk, reports it, and stores a flag that keeps the same level from opening it
 * again.
 */
#include "home/chapters/transition_util.h"

#include "frame/dialogs/dialog_manager.h"
#include "frame/reg.h"
#include "frame/storage/cplayer_prefs.h"
#include "frame/storage/pref_keys.h"

namespace brisvane {

void TransitionUtil::OpenNewMission(int currentLevel, bool isNewMission, const ChapterInfo& info,
                                    const ChapterInfo* oldInfo, Breadcrumb messageTracking) {
  const std::string key = fmt::format("{}_{}", PrefKeys::IS_SHOW_NEW_TASK, currentLevel);
  // A missing flag reads as true, meaning not yet shown. Returning here leaves the flag alone, so
  // a talk that was held back still counts as unshown.
  if (info.NPCSay.empty() || currentLevel == 1 || !CPlayerPrefs::GetBool(key, true)) return;
  DialogManager::ShowDialog(
      DialogType::ChapterTalkDialog,
      ChapterTalkDialogContext(isNewMission, info, oldInfo, std::move(messageTracking)));
  Reg::PlatformAPI->ReportRealTimeEvent("chapter_task", "new_task", std::to_string(currentLevel));
  CPlayerPrefs::SetBool(key, false);
  CPlayerPrefs::Save();
}

}  // namespace brisvane
