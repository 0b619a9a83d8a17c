/*
 * Runs the side story's levels in one scene. EnterLevel dresses the stage and starts either an
 * opening drama or the board, and the Win event plays the closing drama. Both dramas end in
 * OnDramaCompleted, where isShowEnterAnim tells them apart: after an opening the board starts,
 * after a closing the blind leads to the next level or to the corridor dialog. The level is read
 * from GameData on each entry, and nothing in this controller advances it.
 */
#include "commerce/rules/analytics.h"
#include "commerce/rules/test_strategy.h"
#include "frame/audio/sound_constants.h"
#include "frame/audio/sound_helper.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/reg.h"
#include "frame/scenes/scene_navigator.h"
#include "home/drama/drama_player.h"
#include "home/rules/drama_manager.h"
#include "story/board/side_story_game_view.h"
#include "story/rules/game_data.h"

namespace brisvane {
namespace {

constexpr int kFirstOfficeLevel = 4;
constexpr int kHammerLevel = 3;
constexpr int kUniformLevel = 6;
constexpr float kHammerScale = 0.4f;

// Six levels between dramas: three in the cell, and three in the office.
class SideStoryController final : public SceneBaseControllerOf<SceneContext> {
  void Initialize(const SceneContextRef& context) override {
    SceneBaseControllerOf::Initialize(context);
    viewTransform = Find("Stage");
    // The player is given the stage, so the stage has to be found first.
    player = DramaPlayer(this, viewTransform, [this](const DramaStepVO& step) { OnDramaCompleted(step); });
    player.onStateFailed = [](const DramaStepVO& step) { Log::Error("=====》{}", step.Value); };
    Reg::EventDispatcher.AddEventListener(AppEventType::Win, HANDLER(OnWin));
    gameView = Find<SideStoryGameView>("Board");
    // Comes before EnterLevel, which at levels without an opening drama starts the board at once.
    gameView->Initialize(true, context->messageTracking);
    EnterLevel();
    SoundHelper::CrossToSceneMusic(SoundConstants::BGM_GAME);
  }

  void Dispose() override {
    Reg::EventDispatcher.RemoveEventListeners(this);
    // The board is null if Initialize did not get as far as finding it.
    if (gameView) gameView->Dispose();
    SceneBaseControllerOf::Dispose();
  }

  void GoBack() override {
    SceneNavigator::GoHome(false, TransitionType::None);
    UserBehaviorUtil::TrackUserBehavior(PageName::PAGE_GAME, "back_key", true);
  }

  // The scene is on its way out, and starts nothing more.
  bool IsLeaving() const { return !sceneContext; }

  void EnterLevel() {
    currentLevelOrder = GameData::SideStoryCurrentLevel;
    TestStrategy::Check(false);
    player.ResetScene("sidestory");
    // The setting and the prop are applied after the reset, so they have the last word on the
    // nodes they touch.
    ShowSetting();
    ShowProp();
    // Set before Play, because a missing drama completes at once and OnDramaCompleted reads this
    // flag. Levels 1 and 4, the first in the cell and in the office, are the ones with an opening.
    isShowEnterAnim = currentLevelOrder == 1 || currentLevelOrder == kFirstOfficeLevel;
    isShowEnterAnim ? Play(DramaManager::GetDramaBySidestoryLevel(currentLevelOrder, true)) : InitGameView();
  }

  void ShowSetting() {
    const bool isOffice = currentLevelOrder >= kFirstOfficeLevel;
    viewTransform->Find<Image>("Backdrop")
        ->SetPicture(isOffice ? "Art/settings/office" : "Art/backdrops/cell");
    viewTransform->Find("PriMan")->SetActive(!isOffice);
    viewTransform->Find("OfficeMan")->SetActive(isOffice);
    // The way out runs through the corridor, and then through the office.
    Find<Image>("NormalBg")->SetPicture(isOffice ? "Art/settings/office_blur" : "Art/settings/corridor_blur");
  }

  void ShowProp() {
    const Handle<Image> dropObject = viewTransform->Find<Image>("DropObject");
    const bool isHammer = currentLevelOrder == kHammerLevel;
    const bool hasProp = isHammer || currentLevelOrder == kUniformLevel;
    dropObject->SetActive(hasProp);
    if (!hasProp) return;
    dropObject->SetPicture(isHammer ? "Art/objects/tool_hammer" : "Art/props/uniform");
    // The native size is that of the picture, so the picture has to be set first.
    dropObject->SetNativeSize();
    // The same node serves every level, so the scale is set in both cases: the 1 undoes the
    // hammer's 0.4.
    dropObject->GetNode().SetScale(isHammer ? kHammerScale : 1);
  }

  void InitGameView() {
    gameView->EnterLevel(currentLevelOrder);
    // Looked up as the board starts, so that it is ready when the win comes.
    currentEndDrama = DramaManager::GetDramaBySidestoryLevel(currentLevelOrder, false);
    // From here on, the next drama to complete counts as the closing one.
    isShowEnterAnim = false;
  }

  void OnWin() { Play(currentEndDrama); }
  // A missing drama counts as completed with an empty step. Its empty SkipTo means that a level
  // without a closing drama leads on to the next level.
  void Play(const DramaRef& drama) { drama ? player.PlayDramas(drama->Steps) : OnDramaCompleted({}); }

  void OnDramaCompleted(const DramaStepVO& step) {
    // An animation may still complete after the scene has begun to leave.
    if (IsLeaving()) return;
    if (isShowEnterAnim) return InitGameView();
    // Whether this was the last drama is worked out now and captured by value, so the lambda
    // doesn't hold on to `step`. A closing step with a SkipTo such as "escape" ends the story.
    TransitionBase::DoTransition(TransitionType::Blind, Guard([this, isLast = !step.SkipTo.empty()] {
                                   // Checked a second time, since the scene may have been left
                                   // while the blind was closing.
                                   if (IsLeaving()) return;
                                   if (!isLast) return EnterLevel();
                                   DialogManager::ShowDialog(DialogType::SideStoryCorridorAnimDialog);
                                 }));
  }

  Handle<Node> viewTransform;
  Handle<SideStoryGameView> gameView;
  DramaPlayer player;
  int currentLevelOrder = 0;
  DramaRef currentEndDrama;
  // True from EnterLevel until the board starts, at the levels that have an opening drama.
  bool isShowEnterAnim = false;
};

REGISTER_COMPONENT(SideStoryController);

}  // namespace
}  // namespace brisvane
