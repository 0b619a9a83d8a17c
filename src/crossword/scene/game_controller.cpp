/*
 * Runs one crossword level from entry to win by passing the record to the buttons, the wheel and
 * the grid, and by answering three events on the mode's bus. The wheel sends GAME_IS_READY a frame
 * after it gets its letters, and the mask is then lifted. GAME_WILL_FINISH puts the mask back and
 * hides the wheel, which sends GAME_DID_FINISH a frame later. Only then are the win dialog shown,
 * the result reported and the win recorded.
 */
#include "commerce/rules/analytics.h"
#include "crossword/grid/display_zone.h"
#include "crossword/guides/guide_controller.h"
#include "crossword/guides/trigger_manager.h"
#include "crossword/rules/cross_game_data.h"
#include "crossword/rules/level_progress_manager.h"
#include "crossword/scene/cross_challenge_hud.h"
#include "crossword/wheel/operating_zone.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/reg.h"
#include "frame/scenes/scene_navigator.h"
#include "story/rules/currency_manager.h"
#include "story/rules/game_data.h"
#include "story/rules/user_behaviour.h"

namespace brisvane::CrossChallenge {
namespace {

constexpr Story currentStory = Story::cross;

// The crossword scene. It plays one level; the next is played when the scene is opened again.
class GameController final : public SceneBaseControllerOf<SceneContext> {
 public:
  void Initialize(const SceneContextRef& context) override {
    SceneBaseControllerOf::Initialize(context);
    _hud->Initialize(currentStory);
    _operatingZone->Initialize(currentStory);
    _displayZone->Initialize(currentStory);
    GuideController::Instance->Initialize();
    // The listeners must be in place before EnterLevel, which sets off the event that lifts the
    // mask.
    subscriptions.Add(Event::GAME_IS_READY, {this, &GameController::OnAllReady});
    subscriptions.Add(Event::GAME_WILL_FINISH, {this, &GameController::OnGameWillFinish});
    subscriptions.Add(Event::GAME_DID_FINISH, {this, &GameController::OnGameDidFinish});
    TriggerManager::Check(TriggerStage::WillEnterLevel);
    EnterLevel();
  }

  void Dispose() override {
    // The scene stops listening before its parts are taken down, so no late event can reach them
    // through it.
    subscriptions.RemoveAll();
    _operatingZone->Deinitialize();
    _displayZone->Deinitialize();
    _hud->Dispose();
    GuideController::Instance->Deinitialize();
    SceneBaseControllerOf::Dispose();
  }

  void GoBack() override {
    SceneNavigator::GoHome(false, TransitionType::None);
    UserBehaviorUtil::TrackUserBehavior("cross", "back_key", true);
  }

 private:
  // Finds the parts by name; Initialize relies on these handles.
  void Created() override {
    SceneBaseControllerOf::Created();
    maskPanel = Find("MaskPanel");
    _operatingZone = Find<OperatingZone>("Wheel");
    _displayZone = Find<DisplayZone>("Grid");
    _hud = Find<CrossChallengeHUD>("Hud");
  }

  void EnterLevel() {
    const ProgressRef record = LevelProgressManager::GetProgressInfo();
    if (!record)
      throw std::runtime_error(fmt::format("CrossLevels: no level {}", LevelProgressManager::currentLevel));
    // Kept for the whole level, so the report and the win name the level that was played even if
    // the manager's current level changes meanwhile.
    currentLevelOrder = record->Order;
    Reg::PlatformAPI->ReportEvent("cross", "enter", CrossGameData::GetLevelName(currentLevelOrder));
    ModeBus().DispatchEvent(Event::EnterLevel);
    _hud->SetData(*record);
    _operatingZone->SetInfo(record, false);
    _displayZone->SetLayout(std::make_unique<CrossDisplayZoneLayout>(record));
  }

  void OnAllReady() {
    _hud->StartAnimation(true);
    maskPanel->SetActive(false);
    TriggerManager::Check(TriggerStage::DidEnterLevel);
    // The game may have ended between saving the last answer and recording the win.
    if (LevelProgressManager::GetProgressInfo()->IsAllShown()) _displayZone->CheckGameComplete();
  }

  void OnGameWillFinish() {
    maskPanel->SetActive(true);
    TriggerManager::Check(TriggerStage::WillExitLevel);
    // This schedules GAME_DID_FINISH for the next frame, so the buttons still slide out and the
    // recognizer is reset before OnGameDidFinish runs.
    _operatingZone->OnGameWillFinish();
    _hud->StartAnimation(false);
    _operatingZone->Reset();
  }

  void OnGameDidFinish() {
    TriggerManager::Check(TriggerStage::DidExitLevel);
    DialogManager::ShowDialog(DialogType::CrossChallengeWinDialog, DialogContext("CrossChallenge"));
    // Reported before the win is recorded, so the label holds the story level and diamonds as they
    // stood before Win.
    OnGameOverAnaly();
    CrossGameData::Win(currentLevelOrder);
  }

  void OnGameOverAnaly() const {
    UserBehaviour& counters = UserBehaviour::Instance();
    // Wrong answers, hints, story level and diamonds, in that order: 3, 1, 42 and 150 give
    // "3@1@42@150".
    const std::string label =
        fmt::format("{}@{}@{}@{}", counters.GetWrongCount(currentLevelOrder, currentStory),
                    counters.GetUseHintCount(currentLevelOrder, currentStory), GameData::CurrentLevel,
                    CurrencyManager::DiamondCount());
    Reg::PlatformAPI->ReportRealTimeEvent("Level_finish_challenge",
                                          CrossGameData::GetLevelName(currentLevelOrder), label);
    // Must follow the label, which reads these counters; the next level then starts counting anew.
    counters.Reset(currentStory);
  }

  Handle<Node> maskPanel;
  Handle<OperatingZone> _operatingZone;
  Handle<DisplayZone> _displayZone;
  Handle<CrossChallengeHUD> _hud;
  int currentLevelOrder = 0;
  Subscriptions subscriptions;
};

REGISTER_COMPONENT_AS(GameController, "CrossGameController");

}  // namespace
}  // namespace brisvane::CrossChallenge
