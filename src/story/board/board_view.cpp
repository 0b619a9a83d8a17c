/*
 * Runs the typing and judging of a board, from bus events to the outcome of a guess. Each typed
 * letter goes into inputAnswer, which holds the guess, and into wordPreviewer, which shows it, and
 * the two must change in step. A full row shuts input for a short delay, then the subclass's
 * CheckUserAnswer judges the guess and one of three handlers plays the outcome. A wrong or illegal
 * word reopens input after its animation; a correct one keeps it shut until ShowLevel starts the
 * next level.
 */
#include "story/board/board_view.h"

#include "commerce/rules/analytics.h"
#include "commerce/rules/user_strategy.h"
#include "frame/audio/sound_helper.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/helpers/string_util.h"
#include "frame/reg.h"
#include "frame/storage/cplayer_prefs.h"
#include "frame/time/timer.h"
#include "home/notices/clue_dialog_context.h"
#include "story/rules/game_options.h"
#include "story/rules/user_behaviour.h"

namespace brisvane {
namespace {

constexpr float kJudgeDelay = 0.1f;
constexpr float kDropDelay = 0.1f;
constexpr int kMostMissesRecorded = 9;

constexpr float kBackgroundFadeTime = 0.3f;
constexpr float kSlideInTime = 0.8f;
constexpr float kSlideOutTime = 0.5f;
constexpr float kNavBarOutTime = 0.25f;

// The boards on which a letter has been typed in this run.
RunState<std::set<Story>> boardsTouched;

}  // namespace

void BoardView::Created() {
  background = Find("Background");
  content = Find("Content");
  wordPreviewer = Find<WordPreviewer>("AnswerRow");
  operatingZone = Find<OperatingZone>("Tiles");
  hud = Find<GameHUD>("Hud");
}

void BoardView::SetUp() {
  wordPreviewer->Initialize(traits.story == Story::challenge);
  operatingZone->Initialize(traits.story == Story::challenge);
  hud->Initialize(traits.story);
  AppEventDispatcher& bus = Reg::EventDispatcher;
  bus.AddEventListener(AppEventType::ClickLetter, HANDLER(OnLetterClicked));
  bus.AddEventListener(AppEventType::DragLetter, HANDLER(OnLetterDragged));
  bus.AddEventListener(AppEventType::SwapLetters, HANDLER(OnSwapLetters));
  bus.AddEventListener(AppEventType::SwapPreviewCells, HANDLER(OnSwapPreviewCells));
  bus.AddEventListener(AppEventType::ClickShuffle, HANDLER(OnShuffleClicked));
  bus.AddEventListener(AppEventType::LetterBackSpace, HANDLER(OnLetterBackSpace));
  ListenForHelps();
}

void BoardView::Dispose() {
  // Events and routines stop before the views are disposed, so that neither reaches a view already
  // torn down.
  Reg::EventDispatcher.RemoveEventListeners(this);
  StopRoutines();
  wordPreviewer->Dispose();
  operatingZone->Dispose();
  hud->Dispose();
}

// Case does not count: a state saved for "crane" still fits a level whose answer is "CRANE".
bool BoardView::IsStale(const LevelProgressInfo& state, const LevelVO& level) {
  return !StringUtil::IsEqualToIgnoreCase(state.Answer, level.Answer);
}

void BoardView::ShowLevel(const LevelVO& level, LevelProgressRef state, bool animateTiles) {
  // A routine left from the previous level must not act on the new one.
  StopRoutines();
  // Keeps the address and no copy, so the level must outlive its time on the board.
  currentLevelVo = &level;
  progressInfo = std::move(state);
  isWon = freeze = isHandlingInput = isFreeCoinRewarded = false;
  inputAnswer.Clear();
  hud->SetData(progressInfo);
  operatingZone->SetInfo(progressInfo, animateTiles);
  wordPreviewer->SetInfo(progressInfo);
}

void BoardView::PlaceOutOfView() {
  // A slide still running would go on moving the parts placed here.
  slide.Kill();
  background->SetAlpha(0);
  content->SetY(Screen::CanvasSize().y);
  hud->navBarTransform->SetY(hud->navBarTransform->Size().y);
}

void BoardView::SlideIn(Action onReady) {
  PlaceOutOfView();
  background->SetActive(true);
  slide = Sequence()
              .Append(FadeTo(background, 1, kBackgroundFadeTime))
              .Join(MoveYTo(content, 0, kSlideInTime).With(Ease::InOutCirc))
              .Join(MoveYTo(hud->navBarTransform, 0, kSlideInTime).With(Ease::InOutCirc))
              .Call([this] { hud->StartAnimation(true); })
              .OnComplete(std::move(onReady))
              .Play(this);
}

void BoardView::SlideOut(bool fadesBackground, Action onGone) {
  hud->StartAnimation(false);
  hud->HideHardImage();
  const Handle<Node> navBar = hud->navBarTransform;
  slide.Kill();
  // The moves run side by side, so the whole takes 0.5: the bar is out at 0.25, and the
  // background, if it fades, at 0.3.
  slide = Sequence()
              .Append(MoveYTo(content, Screen::CanvasSize().y, kSlideOutTime).With(Ease::InCirc))
              .Join(MoveYTo(navBar, navBar->Size().y, kNavBarOutTime).With(Ease::InCirc));
  if (fadesBackground) slide.Join(FadeTo(background, 0, kBackgroundFadeTime));
  slide.Unscaled().OnComplete(std::move(onGone)).Play(this);
}

// Needs a level, since currentLevelVo is null before the first. TakesLetters is spared this
// because isWon starts true and is tested first.
bool BoardView::IsRowFull() const { return inputAnswer.NumLetters() >= currentLevelVo->LengthOfAnswer(); }

bool BoardView::AcceptLetter() {
  // The insert succeeds once per story in a run, so the report goes out on the first attempt to
  // type, even if that letter is then refused.
  if (boardsTouched->insert(traits.story).second) Reg::PlatformAPI->ReportFirstOperationFromNtf();
  return TakesLetters();
}

void BoardView::OnLetterClicked(const AppEventOf<LetterRef>& event) {
  if (!AcceptLetter()) return;
  // Read before Append, which may move the index on to the next cell.
  const int slot = wordPreviewer->CurrentLetterIndex();
  inputAnswer.Append(event.Data);
  wordPreviewer->Append(true);
  operatingZone->OnWordPreviewed(event.Data);
  OnTileTyped(*event.Data);
  wordPreviewer->PreviewCell(slot, event.Data);
  JudgeIfFull();
}

void BoardView::OnLetterDragged(const AppEventOf<LetterRef, int>& event) {
  if (!AcceptLetter()) return;
  inputAnswer.Insert(event.Second, event.First);
  wordPreviewer->Insert(event.Second, event.First);
  // Holds its own reference to the tile, since the event may be gone when the timer fires. A
  // dragged letter that fills the row is judged 0.1 after the drop delay of 0.1.
  const auto drop = [this, tile = event.First] {
    operatingZone->OnWordPreviewed(tile);
    JudgeIfFull();
  };
  Timer::Schedule(kDropDelay, drop, this);
}

void BoardView::OnSwapLetters(const AppEventOf<LetterRef, LetterRef>& event) {
  operatingZone->Swap(event.First, event.Second);
}

void BoardView::OnSwapPreviewCells(const AppEventOf<int, int>& event) {
  inputAnswer.Swap(event.First, event.Second);
  wordPreviewer->SwapCells(event.First, event.Second);
}

void BoardView::OnLetterBackSpace(const AppEventOf<int>& event) {
  // A slot with nothing to take back is not reported as an undo.
  if (!TakeBackFrom(event.Data)) return;
  Reg::PlatformAPI->ReportEvent(traits.undoCategory, "undo", std::to_string(currentLevelOrder));
  UserBehaviorUtil::TrackUserBehavior(PageName::GetPageNameByStory(traits.countsAs), "back_space", true);
}

bool BoardView::TakeBackFrom(int slot) {
  if (!inputAnswer.BackSpace(slot)) return false;
  operatingZone->OnCellBackClicked(inputAnswer.Letters);
  return true;
}

// A letter whose tile is blown up cannot stand in the guess: it leaves the row as if its cell were
// tapped, and its tile stays gone.
void BoardView::BlowUp(std::string_view letters, bool isClickBomb) {
  // The tiles have to be marked first, because the search below goes by their GRAY state.
  operatingZone->SetUserlessLetters(letters, isClickBomb);
  const auto isBlownUp = [](const LetterRef& typed) { return typed && typed->state == ColorState::GRAY; };
  const auto first = std::ranges::find_if(inputAnswer.Letters, isBlownUp);
  if (first == inputAnswer.Letters.end()) return;
  const int slot = static_cast<int>(first - inputAnswer.Letters.begin());
  // TakeBackFrom changes the answer and the tiles but not the row, so the row is told separately.
  wordPreviewer->TakeBackFrom(slot);
  TakeBackFrom(slot);
}

// A backspace, a blown-up letter or a landing hint may empty cells during the delay.
void BoardView::JudgeIfFull() {
  if (!traits.judgesFullRow || !IsRowFull() || isHandlingInput) return;
  // Refuses further letters during the delay, and keeps a second judgement from being scheduled.
  isHandlingInput = true;
  operatingZone->LetterBoxCloseClicked();
  const auto judge = [this] {
    // Cleared first, or HandleUserAnswer would find the flag set and return without judging.
    isHandlingInput = false;
    IsRowFull() ? HandleUserAnswer() : operatingZone->LetterBoxOpenClicked();
  };
  Timer::Schedule(kJudgeDelay, judge, this);
}

void BoardView::HandleUserAnswer() {
  // Sets the flag and tests its old value in one step, so a guess submitted while another is being
  // handled is dropped.
  if (std::exchange(isHandlingInput, true)) return;
  const Judgement judgement = CheckUserAnswer(inputAnswer.Value());
  switch (judgement.answerState.wordState) {
    case WordState::CORRECT_ANSWER: HandleCorrectAnswerWord(judgement.answerState); break;
    case WordState::WRONG_ANSWER: HandleWrongAnswerWord(judgement); break;
    case WordState::ILLEGAL_WORD: HandleIllegalWord(); break;
  }
  OnJudged(judgement.answerState);
}

void BoardView::HandleCorrectAnswerWord(const UserAnswerState& answerState) {
  // isHandlingInput stays set as well; ShowLevel clears both flags.
  isWon = true;
  progressInfo->AddUserAnswer(answerState);
  // Saved before the animation, so the win is kept even if the board is left while it plays.
  SaveProgress();
  SoundHelper::CorrectWord();
  wordPreviewer->PlayCorrectAnswerAnim(Guard([this] { OnGameWin(); }),
                                       Guard([this] { OnCorrectAnswerFlash(); }));
}

void BoardView::HandleWrongAnswerWord(const Judgement& judgement) {
  // A repeated wrong word is stored once, but still counts as a mistake in RecordWrongLevel below.
  if (!progressInfo->Contains(judgement.answerState.Word)) progressInfo->AddUserAnswer(judgement.answerState);
  SaveProgress();
  inputAnswer.Clear();
  UserBehaviour::Instance().RecordWrongLevel(currentLevelOrder, traits.countsAs);
  hud->ResetHintShakeAnim();
  // Captures the judgement by value, because the animation ends after the caller's own has gone
  // out of scope.
  wordPreviewer->PlayWrongAnswerAnim(Guard([this, judgement] {
    if (!judgement.uselessLetters.empty()) {
      BlowUp(judgement.uselessLetters, false);
      // The save before the animation covered the guess; this one covers the tiles blown up since.
      SaveProgress();
    }
    SoundHelper::DialogAppear();
    ReopenInput();
    OnWrongAnswerShown(judgement.answerState);
  }));
}

// Unlike a wrong word, an illegal one is not added to the progress, and nothing is saved here.
void BoardView::HandleIllegalWord() {
  inputAnswer.Clear();
  wordPreviewer->PlayIllegalWordAnim(Guard([this] { ReopenInput(); }));
  if (GameOptions::Instance().IsHapticOn()) Reg::PlatformAPI->PerformHapticFeedback();
  UserBehaviour::Instance().RecordIllegalLevel(currentLevelOrder, traits.countsAs);
  SoundHelper::Illegal();
}

// The flag must fall here, or TakesLetters would go on refusing letters after the tiles open.
void BoardView::ReopenInput() {
  isHandlingInput = false;
  operatingZone->LetterBoxOpenClicked();
  operatingZone->OnInputAnswerCleared();
}

void BoardView::RecordOutcome(WordState outcome) const {
  if (outcome == WordState::CORRECT_ANSWER) return FirebaseAnalyticsUtil::recordUserBehavior("Play_ok");
  const UserBehaviour& counters = UserBehaviour::Instance();
  const bool isIllegal = outcome == WordState::ILLEGAL_WORD;
  const int count = isIllegal ? counters.GetIllegalCount(currentLevelOrder, traits.countsAs)
                              : counters.GetWrongCount(currentLevelOrder, traits.countsAs);
  // The third wrong word sends "Play_error_3" and the ninth "Play_error_9"; from the tenth on
  // nothing is sent.
  if (count <= kMostMissesRecorded)
    FirebaseAnalyticsUtil::recordUserBehavior((isIllegal ? "Play_illegal_" : "Play_error_") +
                                              std::to_string(count));
}

void BoardView::ShowIllegalWordClue() {
  DialogManager::ShowDialog(DialogType::Clue, ClueDialogContext("Not a legal word!"));
}

void BoardView::TryTriggerBlowUpGuide(const UserAnswerState& answerState) const {
  // The stored flag keeps the guide from being triggered again once it is marked as done.
  if (UserStrategy::ShouldShowCluesAreaGuide(currentLevelOrder, answerState) &&
      !CPlayerPrefs::GetBool(UserStrategy::PREF_KEY_DONE_CLUES_AREA_GUIDE))
    Reg::EventDispatcher.DispatchEvent(AppEventType::TriggerBlowUp);
}

}  // namespace brisvane
