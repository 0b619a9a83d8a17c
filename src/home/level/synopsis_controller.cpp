/*
 * Runs the scene in which levels are played, from entering a level to the page that follows a win.
 * The EnterLevel event picks the level's unlocked object and drama, dresses the background and
 * sets up the popups. The Win event then chooses a route from that stored state: a plain view, the
 * sea after the escape, or the cell with an optional upgrade and a drama. Dramas report back to
 * OnDramaCompleted, which opens another drama, the escape or the level-clear page.
 */
#include "battle/event/word_dice_event_info_ope_dialog.h"
#include "commerce/offer/iap_guide.h"
#include "commerce/rules/analytics.h"
#include "commerce/rules/app_hint_reward_ad.h"
#include "commerce/rules/user_strategy.h"
#include "frame/audio/sound_constants.h"
#include "frame/audio/sound_helper.h"
#include "frame/config/test_helper.h"
#include "frame/dialogs/cache_manager.h"
#include "frame/helpers/string_util.h"
#include "frame/reg.h"
#include "frame/scenes/scene_navigator.h"
#include "frame/storage/cplayer_prefs.h"
#include "frame/storage/pref_keys.h"
#include "frame/time/timer.h"
#include "home/chapters/transition_util.h"
#include "home/drama/cut_scene_contexts.h"
#include "home/drama/drama_player.h"
#include "home/level/upgrade_dialog_context.h"
#include "home/notices/loading_before_dialog.h"
#include "home/rules/drama_manager.h"
#include "home/rules/gift_manager.h"
#include "home/rules/next_animation_manager.h"
#include "home/rules/object_manager.h"
#include "liveops/rules/activity_helper.h"
#include "story/board/game_view.h"
#include "story/escape/object_list.h"
#include "story/escape/object_views.h"
#include "story/escape/spider.h"
#include "story/rules/user_behaviour.h"
#include "wheel/event/wheel_info_dialogs.h"

namespace brisvane {
namespace {

constexpr float kPopupDelay = 1.5f;
constexpr float kOfferDelay = 1;
constexpr int kFirstTalkLevel = 2;
constexpr int kLevelsPerLyric = 10;
constexpr const char* kCellScene = "cell";
constexpr const char* kEscapeScene = "escape";
constexpr const char* kLastNightDrama = "A00111";
constexpr const char* kInspectionDrama = "A00128";

constexpr float kNewspaperStep = 0.5f;
constexpr float kNewspaperStartScale = 2;
// Three full turns of 360 degrees.
constexpr float kNewspaperTurn = 1080;
constexpr float kNewspaperTurnTime = 1;
constexpr float kNewspaperShade = 0.6f;
constexpr float kNewspaperReadTime = 1;

// The level scene: dresses the cell around the story's board, and leads from each win to the
// level-clear page. docs/story_flow.md shows the ways there.
class SynopsisController final : public SceneBaseControllerOf<SceneContext> {
 public:
  void Initialize(const SceneContextRef& context) override {
    SceneBaseControllerOf::Initialize(context);
    gameView = Find<GameView>("Board");
    viewTransform = Find("SynopsisContainer");
    // The step is passed on by address because OnDramaCompleted also accepts null, which stands
    // for a level without a drama.
    player = DramaPlayer(this, viewTransform, [this](const DramaStepVO& step) { OnDramaCompleted(&step); });
    Reg::EventDispatcher.AddEventListener(AppEventType::EnterLevel, HANDLER(OnEnterLevel));
    Reg::EventDispatcher.AddEventListener(AppEventType::Win, HANDLER(OnWin));
    // Comes after the player and both listeners are in place, so a level entered during this call
    // would not be missed.
    gameView->Initialize(true, context->messageTracking);
    SoundHelper::CrossToSceneMusic(SoundConstants::BGM_GAME);
  }

  void Dispose() override {
    Reg::EventDispatcher.RemoveEventListeners(this);
    StopRoutines();
    // The board is unset if the scene is disposed before Initialize has found it.
    if (gameView) gameView->Dispose();
    SceneBaseControllerOf::Dispose();
  }

  void GoBack() override {
    SceneNavigator::GoHome(false, TransitionType::None);
    UserBehaviorUtil::TrackUserBehavior(PageName::PAGE_GAME, "back_key", true);
  }

 private:
  void AppPaused(bool paused) override {
    if (paused) UserBehaviour::Instance().RecordCurrentStatus(Story::stickman);
  }

  // The scene is on its way out, and starts nothing more.
  bool IsLeaving() const { return !sceneContext; }
  // Reads the scene context, so it must not be called once the scene is leaving. PlayDrama and
  // OnDramaCompleted check IsLeaving before they get here.
  Breadcrumb From(const char* name) const { return OpenedFrom(name, sceneContext->messageTracking); }
  // The lookup is dereferenced without a check, so `currentLevelOrder` must already name an
  // existing level.
  const LevelVO& Level() const { return *GameData::GetLevelInfoByOrder(currentLevelOrder); }

  // ---- Entering a level.

  void OnEnterLevel(const AppEventOf<int>& event) {
    currentLevelOrder = event.Data;
    // One controller serves level after level, so what the last one left behind is cleared before
    // anything is chosen. Levels after the escape return early and rely on the drama being null.
    currentDrama = nullptr;
    Find("EscapeAnimBg")->SetActive(false);
    player.ResetScene(kCellScene);
    TryOpenChapterTalk();
    const bool unlocksDrama = ObjectManager::IsUnlockingObjectAtLevel(currentLevelOrder) &&
                              ObjectManager::IsObjectHaveTag(currentLevelOrder);
    // Stays null unless the level both unlocks an object and has a tag for it. The drama, the
    // dropped object and the upgrade offer all hang on this pointer.
    newUnlockObject = unlocksDrama ? ObjectManager::GetRangeObjects(currentLevelOrder).next : nullptr;
    isEscapeFinish = GameData::IsEscaped();
    if (isEscapeFinish) {
      DressSea();
      // With no cell to dress and no drama to choose, the popups are asked for at once, without
      // the delay used below.
      return PopupActivityDialog();
    }

    currentDrama = ChooseDrama();
    // The player was put in the cell above; a drama that asks for it moves the player to its own
    // scene before the cell is dressed.
    if (currentDrama && currentDrama->ShouldReset) player.ResetScene(currentDrama->Scene);
    DressCell();
    // The same test decides on the upgrade after the win, so the ad starts loading now, while the
    // level is being played.
    if (OffersUpgrade()) AppHintRewardAd::ObjectUpgrade.LoadAd();
    Timer::Schedule(
        kPopupDelay, [this] { PopupActivityDialog(); }, this);
    CacheManager::PreloadDialogTemplate("LevelClearDialog");
    CacheManager::PreloadDialogTemplate("OutDoorAnimDialog");
  }

  void TryOpenChapterTalk() const {
    const ChapterInfo* info = GameData::GetChapterByLevel(currentLevelOrder);
    // A level that was passed before opens no talk. With 12 levels passed, level 12 is skipped and
    // level 13 goes on to the next test.
    if (!info || currentLevelOrder <= GameData::MaxPassedLevel) return;
    // A talk belongs to the first level of a chapter, with level 2 as the one exception.
    if (currentLevelOrder != kFirstTalkLevel && currentLevelOrder != info->startLevel) return;
    // The level before the chapter's start finds the previous chapter: for a chapter starting at
    // 21, that is the one holding level 20.
    TransitionUtil::OpenNewMission(currentLevelOrder, false, *info,
                                   GameData::GetChapterByLevel(info->startLevel - 1), From("synopsis"));
  }

  // The first match wins: the drama of an unlocked object, then the escape, then the level's own
  // scene drama. The result can be null, and callers test for it.
  DramaRef ChooseDrama() const {
    if (newUnlockObject) return DramaManager::GetDramaVoByTag(newUnlockObject->DramaTag);
    if (UserStrategy::ShouldShowEscapeAnim()) return DramaManager::GetDramaVoByTag(kLastNightDrama);
    return DramaManager::GetDramaVoByTag(Level().SceneDramaTag);
  }

  void DressSea() {
    Find<Image>("NormalBg")->SetPicture("Art/backdrops/sea_blur");
    Find("SeaBg")->SetActive(true);
    Find("WallBg")->SetActive(false);
    Find("SpiderNet")->SetActive(false);
  }

  void DressCell() {
    Find<Image>("NormalBg")->SetPicture("Art/backdrops/cell_blur");
    ShowHole(*viewTransform->Find<Image>("Hole"));
    Find<Spider>("SpiderNet/Spider")->Reset();
    const Handle<Image> dropObject = viewTransform->Find<Image>("DropObject");
    // Hidden on every level, so an object from the level before does not linger. With a new object
    // the picture is prepared here, but the node is still left hidden.
    dropObject->SetActive(false);
    if (newUnlockObject) {
      dropObject->SetPicture(ObjectList::Instance->GetDropObjectSprite(*newUnlockObject));
      dropObject->SetNativeSize();
    }
    // Shows what was reached before this level: on level 13 the tool is looked up for level 12.
    ShowEscapeObjects(*viewTransform, ObjectManager::GetToolId(currentLevelOrder - 1));
  }

  bool OffersUpgrade() const {
    return newUnlockObject && !newUnlockObject->GetDesc().empty() &&
           std::ranges::count(GiftManager::canUpgradeLevels, currentLevelOrder) > 0;
  }

  void PopUpBattle() {
    if (!ActivityHelper::ShouldPopupDialog(ActivityType::Battle, GameData::CurrentLevel)) return;
    const ActivityRef activity = ActivityHelper::GetCurrentActivity(ActivityType::Battle);
    // A missing activity counts as Unknown and returns on the next line, so the callback below can
    // use the activity without a check.
    const ActivitySubType kind = activity ? activity->GetSubType() : ActivitySubType::Unknown;
    if (kind != ActivitySubType::WordDice && kind != ActivitySubType::Wheel) return;
    // The activity is captured by value, so the callback holds its own reference whenever it runs.
    // The popup is marked as done inside the callback, after the dialog has been asked for, and
    // not when it is merely queued.
    showFinishGuideSeq.Show(*this, [activity] {
      if (activity->GetSubType() == ActivitySubType::Wheel) {
        Wheel::PopUpWheelEvent(activity);
      } else {
        WordDiceEventInfoOpeDialog::ShowDialog(activity, true, "game_page");
      }
      ActivityHelper::SetDonePopupDialog(ActivityType::Battle);
    });
  }

  void PopupActivityDialog() {
    PopUpBattle();
    // Either reason is enough. The offer comes a second later and goes through the same
    // `showFinishGuideSeq` as the event popup.
    if (ActivityHelper::ShouldPopupDialog(ActivityType::Discount1, GameData::CurrentLevel) ||
        TestHelper::ShouldShowIAPGuide(false)) {
      Timer::Schedule(
          kOfferDelay, [this] { PopUpOffer(); }, this);
    }
  }

  void PopUpOffer() {
    showFinishGuideSeq.Show(*this, [] { ShowIAPGuideAutomatically(false); });
  }

  // ---- From the win to the level-clear page.

  void OnWin() {
    // The plain view is tested first and so takes its own route both before and after the escape.
    if (gameView->IsPlainView()) {
      ContinueFromPlainView();
    } else if (isEscapeFinish) {
      ShowLyricOrLevelClear();
    } else {
      ContinueInCell();
    }
  }

  void ContinueFromPlainView() {
    // A progress drama comes before the next animation, and the lyric or level-clear page is what
    // remains when neither applies.
    if (const DramaRef drama = DramaManager::GetDramaVoByTag(Level().ProgressDramaTag)) {
      DramaManager::ShowDramaAnimDialog(DramaContext(currentLevelOrder, drama, false, From("game")));
    } else if (NextAnimationManager::IsShowAnimation(currentLevelOrder)) {
      DialogManager::ShowDialog(DialogType::NextAnimationDialog,
                                NextAnimationDialogContext(currentLevelOrder, nullptr));
    } else {
      ShowLyricOrLevelClear();
    }
  }

  void ShowLyricOrLevelClear() {
    // A lyric needs both the finished escape and a level that divides by ten: 120 shows one, 125
    // goes straight to the level-clear page.
    if (!isEscapeFinish || currentLevelOrder % kLevelsPerLyric != 0) {
      return OpenLevelClearPage(currentLevelOrder, From("game"));
    }
    DialogManager::ShowDialog(
        DialogType::LyricDialog,
        LyricDialogContext(currentLevelOrder, GameData::IsLastLevel(currentLevelOrder), From("game")));
  }

  void ContinueInCell() {
    // With an upgrade on offer, the drama is handed to the dialog as a callback; otherwise it
    // starts right here.
    if (OffersUpgrade()) {
      DialogManager::ShowDialog(
          DialogType::ObjectUpgradeDialog,
          UpgradeDialogContext(currentLevelOrder, *newUnlockObject, Guard([this] { PlayDrama(); })));
    } else {
      PlayDrama();
    }
    if (currentDrama && currentDrama->Tag == kInspectionDrama) HideEscapeTools(*viewTransform);
  }

  void PlayDrama() {
    // Can be called back from the upgrade dialog after the player has left the scene, and then
    // does nothing.
    if (IsLeaving()) return;
    currentDrama ? player.PlayDramas(currentDrama->Steps) : OnDramaCompleted(nullptr);
  }

  void OnDramaCompleted(const DramaStepVO* step) {
    if (IsLeaving()) return;
    // Null comes from PlayDrama when the level has no drama, and leads to the level-clear page
    // without a breadcrumb.
    if (!step) return OpenLevelClearPage(currentLevelOrder, nullptr);
    // The target is compared in lower case, so "Escape" and "escape" both start the escape. Any
    // other value is tried as the tag of a further drama, and one without a match ends at the
    // level-clear page.
    if (StringUtil::ToLower(step->SkipTo) == kEscapeScene) {
      ShowEscapeSuccessAnim();
    } else if (const DramaRef sequel = DramaManager::GetDramaVoByTag(step->SkipTo)) {
      DramaManager::ShowDramaAnimDialog(DramaContext(currentLevelOrder, sequel, false, From("game")));
    } else {
      OpenLevelClearPage(currentLevelOrder, From("game"));
    }
  }

  void ShowEscapeSuccessAnim() {
    const Handle<Image> escapeAnimBg = Find<Image>("EscapeAnimBg");
    const Handle<Node> newspaper = Find("EscapeNewspaper");
    // The start values are set before the background is switched on, so the newspaper is not seen
    // at its final size first.
    newspaper->SetScale(kNewspaperStartScale);
    newspaper->SetAlpha(0);
    escapeAnimBg->SetActive(true);
    // The shade, spin, fade and shrink start together after half a second. The spin is the longest
    // at 1 second, so with the reading time Escape is called after 0.5 + 1 + 1 = 2.5 seconds.
    Sequence()
        .Interval(kNewspaperStep)
        .Append(FadeColorTo(escapeAnimBg, kNewspaperShade, kNewspaperStep))
        .Join(SpinTo(newspaper, kNewspaperTurn, kNewspaperTurnTime).With(Ease::OutCirc))
        .Join(FadeTo(newspaper, 1, kNewspaperStep))
        .Join(ScaleTo(newspaper, 1, kNewspaperStep))
        .Interval(kNewspaperReadTime)
        .OnComplete([this] { Escape(); })
        .Play(this);
  }

  void Escape() {
    // The dialog takes a drama, so one is made on the spot that carries nothing but the scene
    // name.
    const auto drama = std::make_shared<DramaVO>();
    drama->Scene = kEscapeScene;
    DramaManager::ShowDramaAnimDialog(DramaContext(currentLevelOrder, drama, true, ""));
    // Stored and saved at once. `isEscapeFinish` keeps its old value until the next level is
    // entered, so the current level still counts as one in the cell.
    CPlayerPrefs::SetBool(PrefKeys::PREF_KEY_ESCAPED, true);
    CPlayerPrefs::Save();
    Reg::PlatformAPI->ReportEvent("escaped", GameData::GetLevelName(currentLevelOrder), "");
  }

  Handle<GameView> gameView;
  Handle<Node> viewTransform;
  DramaPlayer player;
  // Zero until the first EnterLevel event, so Level() must not be used before then.
  int currentLevelOrder = 0;
  // What this level unlocks, if that has a drama.
  const ICollectable* newUnlockObject = nullptr;
  // Null after the escape and whenever no drama matches; PlayDrama then goes straight on to the
  // level-clear page.
  DramaRef currentDrama;
  // As it was when the level was entered.
  bool isEscapeFinish = false;
  LoadingBeforeDialog showFinishGuideSeq;
};

REGISTER_COMPONENT(SynopsisController);

}  // namespace
}  // namespace brisvane
