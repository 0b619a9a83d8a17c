/*
 * Decides whether the home screen shows the crossword's button and where a tap on it leads: to a
 * toast while locked, to the scene while there is a level to play, or else to the reward dialog.
 */
#include "crossword/dialogs/cross_challenge_reward_context.h"
#include "crossword/rules/cross_game_data.h"
#include "frame/base/create_notice.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/reg.h"
#include "frame/scenes/scene_navigator.h"
#include "liveops/rules/activity_helper.h"
#include "story/rules/game_data.h"

namespace brisvane::CrossChallenge {
namespace {

constexpr int crossChallengeUnlockLevel = 20;

// The crossword's button on the home screen.
class CrossChallengeEntry final : public Component, public CreateListener {
  void OnCreate() override {
    // Being shown is not being unlocked: a visible button may still answer with the toast.
    SetActive(CrossGameData::isHasLevels() &&
              ActivityHelper::ShouldFuncEnable(ActivityType::DailyChallenge, GameData::CurrentLevel));
    Find<Button>("")->clicked.Add(this, &CrossChallengeEntry::OnCrossChallengeClicked);
  }

  void OnCrossChallengeClicked() {
    // The story level itself must be passed: with 19 passed the toast appears, with 20 the
    // crossword opens.
    if (GameData::MaxPassedLevel < crossChallengeUnlockLevel) {
      Reg::PlatformAPI->ShowToast(fmt::format("Complete level {0} to unlock", crossChallengeUnlockLevel));
    } else if (CrossGameData::ContinueToPlay()) {
      SceneNavigator::GoCrossChallenge(TransitionType::Blind);
    } else {
      DialogManager::ShowDialog(DialogType::CrossChallengeRewardDialog,
                                CrossChallengeRewardContext(false, "Home"));
    }
    // Reached from all three branches, so taps on a locked button are reported too.
    Reg::PlatformAPI->ReportEvent("cross", "click", CrossGameData::GetPlayerLabel());
  }
};

REGISTER_COMPONENT(CrossChallengeEntry);

}  // namespace
}  // namespace brisvane::CrossChallenge
