/*
 * Runs the main story's board from entry to win. EnterLevel takes the level from GameData,
 * replaces stale saved progress, shows the board and plays its entry, after which OnAllReady
 * unfreezes input, posts LevelIsReady and requests ads. Guesses are judged in CheckUserAnswer, and
 * OnJudged turns the result into extra words, lucky spin misses and counters. A win reports those
 * counters before clearing them, then posts Win, and NextLevelClick starts the cycle again. The
 * progress object is shared with GameData, which is also what saves it.
 */
#include "story/board/game_view.h"

#include "commerce/rules/analytics.h"
#include "commerce/rules/app_hint_reward_ad.h"
#include "commerce/rules/app_interstial_ad.h"
#include "commerce/rules/remote_analytics.h"
#include "commerce/rules/test_strategy.h"
#include "commerce/rules/user_strategy.h"
#include "frame/audio/sound_helper.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/reg.h"
#include "frame/scenes/scene_navigator.h"
#include "frame/storage/cplayer_prefs.h"
#include "frame/storage/pref_keys.h"
#include "frame/time/timer.h"
#include "home/rules/object_manager.h"
#include "story/rules/extra_words_manager.h"
#include "story/rules/game_data.h"
#include "story/rules/guide_manager.h"
#include "story/rules/user_behaviour.h"

namespace brisvane {

REGISTER_COMPONENT(GameView);

namespace {

constexpr float kButtonsAfterCoverDelay = 0.87f;
constexpr int kSideStoryPromptLevel = 11;
constexpr size_t kTipLineLength = 15;
constexpr int kReportedPaidHelp = 4;

constexpr float kBadgeDelay = 0.2f;
constexpr float kBadgeGrowTime = 0.4f;
constexpr float kBadgeStayTime = 0.5f;
constexpr float kBadgeFadeTime = 0.6f;

void PostWin() { Reg::EventDispatcher.DispatchEvent(AppEventType::Win, true); }

void CheckRecordFbEvent() {
  // Tests for exactly 4, so the event goes out when the total reaches 4 and not for a fifth or
  // later paid help. Call it just after the total was raised.
  if (CPlayerPrefs::GetInt(PrefKeys::USE_HINT_AND_BOMD_COUNT, 0) == kReportedPaidHelp)
    FirebaseAnalyticsUtil::SendEvent("hintbomb_4", "");
}

// The body is taken by value, so adding the test group does not alter the caller's object.
void SendWithTestGroup(const std::string& eventName, Json body) {
  body.Set("game_play_test", Reg::PlatformAPI->GetColorHintMarkTestGroup());
  FirebaseAnalyticsUtil::SendEvent(eventName, body.Dump());
}

}  // namespace

void GameView::Initialize(bool synopsis, Breadcrumb tracking) {
  isSynopsis = synopsis;
  messageTracking = std::move(tracking);
  SetUp();
  // Both guides must be found before the listeners and EnterLevel run, because these dereference
  // them. The dialog listeners come before EnterLevel, which may itself open a dialog.
  operationGuide = Find<WordOperationGuide>("");
  operationAnswerGuide = Find<WordOperationAnswerGuide>("");
  Reg::EventDispatcher.AddEventListener(AppEventType::DialogOpened, HANDLER(OnDialogOpened));
  Reg::EventDispatcher.AddEventListener(AppEventType::DialogCleared, HANDLER(OnDialogCleared));
  Reg::EventDispatcher.AddEventListener(AppEventType::NextLevelClick, HANDLER(EnterLevel));
  EnterLevel();
}

void GameView::Dispose() {
  operationGuide->Dispose();
  operationAnswerGuide->Dispose();
  BoardView::Dispose();
}

void GameView::EnterLevel() {
  if (!isFirstEnter) SceneNavigator::ShowTransation(nullptr, TransitionType::Blind);
  // Set first, because Decorate, the guide checks and the events below all read the member.
  currentLevelOrder = GameData::CurrentLevel;
  const LevelVO& level = *GameData::GetLevelInfoByOrder(currentLevelOrder);
  Decorate(level);
  TestStrategy::Check(false);
  luckySpin.EnterLevel();

  // A reference to GameData's own slot, so fresh progress assigned here is also what SaveProgress
  // stores.
  LevelProgressRef& state = GameData::levelProgressInfo;
  if (IsStale(*state, level)) state = LevelProgressInfo::GenerateInfo(currentLevelOrder);
  ShowLevel(level, state, !isSynopsis);
  if (TestStrategy::IsGamePlay(TestingMode::C)) SetTips(level);
  operationGuide->IsActive = UserStrategy::ShouldShowHintBtn(currentLevelOrder);
  operationAnswerGuide->Reset();
  operationAnswerGuide->SetData(level);
  Reg::EventDispatcher.DispatchEvent(AppEventType::EnterLevel, currentLevelOrder);

  PlayEntry();
  // Cleared after PlayEntry, which still needs to know whether this is the first entry.
  isFirstEnter = false;
  PromptSideStoryIfDue();
  hud->ShowHardImage(currentLevelOrder);
  Reg::chapterIndex = -1;
}

void GameView::Decorate(const LevelVO& level) {
  // A drama is due when an object unlocks at this level, when the escape animation should show, or
  // when the level has a drama tag. Once the player has escaped, none of these count and the view
  // is plain.
  const bool hasDrama = ObjectManager::IsUnlockingObjectAtLevel(currentLevelOrder) ||
                        UserStrategy::ShouldShowEscapeAnim() || !level.SceneDramaTag.empty();
  isPlainView = GameData::IsEscaped() || !hasDrama;
  const auto show = [this](std::string_view name, bool shown) {
    // The containers are looked up under this node's parent, and one that the scene lacks is
    // skipped.
    if (const Handle<Node> node = GetNode().Parent()->TryFind(name)) node->SetActive(shown);
  };
  show("SynopsisContainer", !isPlainView);
  show("NormalContainer", isPlainView);
  show("SpiderNet", isPlainView);
}

void GameView::SetTips(const LevelVO& level) {
  std::string text = level.Tips;
  // Breaks the tip once, at the first space at index 15 or later. "Think of something that flies"
  // has spaces at 5, 8, 18 and 23, so it breaks after "something". A tip with no space that far in
  // stays on one line.
  const size_t space = text.find(' ', kTipLineLength);
  if (space != std::string::npos) text[space] = '\n';
  const Handle<Text> tips = Find<Text>("Tips");
  tips->SetActive(!text.empty());
  tips->SetText(std::move(text));
}

void GameView::PlayEntry() {
  if (isSynopsis) {
    // Input stays frozen while the board slides in, and OnAllReady releases it.
    freeze = true;
    return SlideIn([this] { OnAllReady(); });
  }
  background->SetActive(false);
  if (isFirstEnter) {
    hud->StartAnimation(true);
  } else {
    // On later entries the buttons wait 0.87 seconds for the transition that EnterLevel started.
    // OnAllReady does not wait for them.
    Timer::Schedule(
        kButtonsAfterCoverDelay, [this] { hud->StartAnimation(true); }, this);
  }
  OnAllReady();
}

void GameView::PromptSideStoryIfDue() {
  // The flag is saved along with showing the dialog, so entering level 11 again does not repeat
  // the prompt.
  if (UserStrategy::GetLauncherKeyword() != Story::uniform || currentLevelOrder != kSideStoryPromptLevel ||
      CPlayerPrefs::GetBool(PrefKeys::PromptUnlockDialog))
    return;
  DialogManager::ShowDialog(DialogType::PromptUnlockDialog);
  CPlayerPrefs::SetBool(PrefKeys::PromptUnlockDialog, true);
  CPlayerPrefs::Save();
}

void GameView::OnAllReady() {
  // Unfreezes before the guide and the LevelIsReady listeners run, so they find a board that takes
  // input.
  freeze = false;
  GuideManager::TriggerGuide();
  Reg::EventDispatcher.DispatchEvent(AppEventType::LevelIsReady, currentLevelOrder);
  LoadAd();
  const std::string name = GameData::GetLevelName(currentLevelOrder);
  Reg::PlatformAPI->ReportRealTimeEvent("level_enter", name, "");
  UserBehaviorUtil::TrackUserBehavior("game", "level_enter", name);
  SendWithTestGroup("level_enter", Json::Object());
}

// Requests the ads this level may need as soon as it is ready. The checks are independent, so one
// level can request several.
void GameView::LoadAd() const {
  if (UserStrategy::ShouldShowFreeHintBtn(currentLevelOrder)) AppHintRewardAd::FreeHint.LoadAd();
  if (UserStrategy::ShouldShowLevelClearAd(currentLevelOrder)) AppHintRewardAd::LevelClear.LoadAd();
  if (UserStrategy::IsChapterEnd(currentLevelOrder)) AppHintRewardAd::ChapterClear.LoadAd();
  if (UserStrategy::ShouldLoadInterstialAd(currentLevelOrder)) AppInterstialAd::LoadAd();
}

void GameView::SaveProgress() const { GameData::SaveProgress(); }

void GameView::OnShuffleClicked() {
  BoardView::OnShuffleClicked();
  FirebaseAnalyticsUtil::recordUserBehavior("Play_shuffle");
}

Judgement GameView::CheckUserAnswer(const std::string& guess) {
  Judgement judgement = JudgeStoryGuess(currentLevelOrder, guess, CurrentLevelVo()->Answer);
  operatingZone->SetCorrectLetters(judgement.correctLetters, false);
  if (judgement.answerState.wordState == WordState::ILLEGAL_WORD)
    Reg::EventDispatcher.DispatchEvent(AppEventType::ILLEGAL_WORD);
  return judgement;
}

void GameView::OnJudged(const UserAnswerState& answerState) {
  // WRONG_ANSWER differs from ILLEGAL_WORD: it is a word that is not the answer, so it can be
  // collected as an extra. Both count as misses for the lucky spin.
  if (answerState.wordState == WordState::WRONG_ANSWER) CollectExtraWord(answerState.Word);
  if (answerState.wordState != WordState::CORRECT_ANSWER) CheckShowLucky();
  if (answerState.wordState == WordState::CORRECT_ANSWER) operationGuide->IsActive = false;
  RecordOutcome(answerState.wordState);
}

void GameView::CollectExtraWord(const std::string& word) {
  // Asks whether the word is known before adding it, since afterwards a new word would look like a
  // repeat.
  ExtraWordsManager::IsAlreadyFound(word) ? HandleExtraAlready() : hud->ShowCollectExtraAnim(word);
  ExtraWordsManager::AddExtraWord(word, currentLevelOrder);
}

void GameView::HandleExtraAlready() {
  const Handle<Node> badge = Find("ExtraAlreadyFound");
  // The last run left the badge transparent and at full size, so both are reset. Killing the old
  // tween keeps two runs from driving the badge together when repeats come quickly. One run lasts
  // 0.2 + 0.4 + 0.5 + 0.6 = 1.7 seconds.
  badge->SetAlpha(1);
  badge->SetScale(0.f);
  alreadyFoundBadge.Kill();
  alreadyFoundBadge = Sequence()
                          .Interval(kBadgeDelay)
                          .Append(ScaleTo(badge, 1.f, kBadgeGrowTime))
                          .Interval(kBadgeStayTime)
                          .Append(FadeTo(badge, 0, kBadgeFadeTime))
                          .Unscaled()
                          .Play(this);
}

void GameView::CheckShowLucky() {
  // The miss is counted before the offer is asked for, so the current guess can be the one that
  // earns it.
  luckySpin.CountMiss();
  if (luckySpin.TakeOffer(currentLevelOrder)) hud->ShowLuckySpinButton();
}

void GameView::OnCorrectAnswerFlash() { SoundHelper::Win(); }

void GameView::OnGameWin() {
  OnGameOverAnaly();
  GameData::Win(currentLevelOrder);
  operationAnswerGuide->Dispose();
  // With a synopsis, Win waits until the board has slid out. Otherwise it is posted at once, while
  // the buttons are still leaving.
  if (isSynopsis) return SlideOut(!GameData::IsEscaped(), PostWin);
  hud->StartAnimation(false);
  PostWin();
}

void GameView::OnGameOverAnaly() const {
  UserBehaviour& counters = UserBehaviour::Instance();
  const int illegal = counters.GetIllegalCount(currentLevelOrder, Story::stickman);
  const int wrong = counters.GetWrongCount(currentLevelOrder, Story::stickman);
  const int hints = counters.GetUseHintCount(currentLevelOrder, Story::stickman);
  const int bombs = counters.GetUseBombCount(currentLevelOrder, Story::stickman);
  const std::string name = GameData::GetLevelName(currentLevelOrder);
  Reg::PlatformAPI->ReportRealTimeEvent("level_finish", name,
                                        fmt::format("{}@{}@{}", illegal, wrong, hints + bombs));
  SendWithTestGroup("level_finish", Json::Object({{"level_name", name},
                                                  {"illegal", illegal},
                                                  {"wrong", wrong},
                                                  {"use_hint_count", hints},
                                                  {"use_bomb_count", bombs}}));
  RemoteAnalytics::OnLevelFinish(currentLevelOrder);
  // Must come last, as the reports above read these counters.
  counters.Reset(Story::stickman);
}

void GameView::OnBombClicked() {
  // While a bomb is in flight further clicks are ignored, so one flight leads to one charge.
  if (isWon || pendingBomb.IsRunning()) return;
  SoundHelper::Button();
  Reg::EventDispatcher.DispatchEvent(AppEventType::UseBomb);
  const LetterBoxes targets = operatingZone->GetBombDestinationLetterBoxs();
  // With no boxes to fly to, the base class decides at once between a bomb and a hint.
  if (targets.empty()) return BoardView::OnBombClicked();
  for (const auto& tile : targets) hud->ReadyBombPatchAnim(tile);
  // The bomb is paid for and goes off when the patches land. OnBombClick checks isWon again,
  // because the level may have been won in the meantime.
  pendingBomb = Timer::Schedule(
      GameHUD::kBombFlightTime, [this] { OnBombClick(); }, this);
}

void GameView::ReportHint(HelpPayment payment) {
  BoardView::ReportHint(payment);
  // The base class has already recorded a hint paid with coins, so only the total is checked here.
  if (payment == HelpPayment::Coins) CheckRecordFbEvent();
}

void GameView::ReportBomb(HelpPayment payment) {
  BoardView::ReportBomb(payment);
  if (payment != HelpPayment::Coins) return;
  // Unlike for hints, the base class does not record bombs paid with coins, so it is done here,
  // before the check.
  CPlayerPrefs::RecordUseHintOrBomb();
  CheckRecordFbEvent();
}

void GameView::OnFreeHintClicked() {
  BoardView::OnFreeHintClicked();
  FirebaseAnalyticsUtil::recordUserBehavior("Play_freehint");
}

}  // namespace brisvane
