/*
 * Runs the daily challenge scene. Initialize adds its listeners before it starts the board, so an
 * event raised during that start is heard. OnEnterLevel stores the day and level order, which
 * GoBack reads to block the back key and OnWin passes to the win dialog. Dispose removes the
 * listeners before it disposes of the board.
 */
#include "commerce/rules/analytics.h"
#include "frame/audio/sound_constants.h"
#include "frame/audio/sound_helper.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/reg.h"
#include "frame/scenes/scene_navigator.h"
#include "home/challenge/challenge_win_dialog_context.h"
#include "story/board/game_view_challenge.h"
#include "story/escape/spider.h"
#include "story/rules/user_behaviour.h"

namespace brisvane {
namespace {

class DailyChallengeController final : public SceneBaseControllerOf<SceneContext> {
  void Initialize(const SceneContextRef& context) override {
    SceneBaseControllerOf::Initialize(context);
    Reg::EventDispatcher.AddEventListener(AppEventType::EnterLevel, HANDLER(OnEnterLevel));
    Reg::EventDispatcher.AddEventListener(AppEventType::Win, HANDLER(OnWin));
    gameView = Find<GameViewChallenge>("Board");
    gameView->Initialize();
    SoundHelper::CrossToSceneMusic(SoundConstants::BGM_GAME);
  }

  void Dispose() override {
    Reg::EventDispatcher.RemoveEventListeners(this);
    // The handle is empty until Initialize has looked up the board.
    if (gameView) gameView->Dispose();
    SceneBaseControllerOf::Dispose();
  }

  // On day 1, level 1 the back key does nothing; on day 1, level 2 it goes home. Before the first
  // EnterLevel event both values are 0, so the key works.
  void GoBack() override {
    // The very first level is the tutorial.
    if (currentDay == 1 && currentLevelOrder == 1) return;
    SceneNavigator::GoHome(false, TransitionType::None);
    UserBehaviorUtil::TrackUserBehavior(PageName::PAGE_CHALLENGE, "back_key", true);
  }

  // Closing the window is announced as a pause too.
  void AppPaused(bool paused) override {
    if (paused) UserBehaviour::Instance().RecordCurrentStatus(Story::stickman);
  }

  void OnEnterLevel(const AppEventOf<int, int>& event) {
    currentDay = event.First;
    currentLevelOrder = event.Second;
    Find<Spider>("SpiderNet/Spider")->Reset();
  }

  void OnWin() {
    DialogManager::ShowDialog(DialogType::ChallengeWinDialog, ChallengeWinDialogContext(currentLevelOrder));
  }

  Handle<GameViewChallenge> gameView;
  int currentDay = 0;
  int currentLevelOrder = 0;
};

REGISTER_COMPONENT(DailyChallengeController);

}  // namespace
}  // namespace brisvane
