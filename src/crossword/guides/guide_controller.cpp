/*
 * Shows and ends demonstrations by type and stores which ones are done. GuideController hands a
 * call to the guides below it whose Type matches, and does nothing when none does. Guide then
 * switches "Content", calls the subclass's OnShow or OnHide and runs the optional time limit.
 */
#include "crossword/guides/guide_controller.h"

#include "frame/storage/cplayer_prefs.h"
#include "frame/time/timer.h"

namespace brisvane::CrossChallenge {

REGISTER_COMPONENT_AS(GuideController, "CrossGuideController");

void Guide::SetDone(GuideType type, bool isDone) {
  // Indexed by the enum's value, so a new GuideType needs its name at the same position.
  constexpr const char* kNames[] = {"SwipeToFormAWord"};
  CPlayerPrefs::SetBool(fmt::format("crossch_guide_{}", kNames[static_cast<int>(type)]), isDone);
  CPlayerPrefs::Save();
}

void Guide::Show(const GuideContext& context) {
  Find("Content")->SetActive(true);
  OnShow(context);
  // The time limit starts over with each Show, even one that OnShow ignores because its word is
  // already running.
  autoHide.Stop();
  if (autoHideInTime > 0)
    autoHide = Timer::Schedule(
        autoHideInTime, [this] { AutoHide(); }, this);
}

void Guide::Done() {
  autoHide.Stop();
  OnHide();
  SetDone(Type(), true);
  Find("Content")->SetActive(false);
}

void GuideController::Initialize() {
  for (Guide* guide : Guides()) guide->Initialize();
}

void GuideController::Deinitialize() {
  for (Guide* guide : Guides()) guide->Deinitialize();
}

void GuideController::Show(GuideType type, const GuideContext& context) {
  for (Guide* guide : Guides()) {
    if (guide->Type() == type) guide->Show(context);
  }
}

void GuideController::Done(GuideType type) {
  for (Guide* guide : Guides()) {
    if (guide->Type() == type) guide->Done();
  }
}

}  // namespace brisvane::CrossChallenge
