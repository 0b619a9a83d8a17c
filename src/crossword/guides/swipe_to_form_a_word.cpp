/*
 * Moves a hand along the letter boxes of a word and draws the line with it, run after run. Each
 * run passes through ShowStartTween, which waits and then sets isShowing, Update, which advances
 * the hand, and EndRun, which clears the line and begins the next run or calls Done. The waits
 * between them share a single task slot, so a step empties it before it goes on.
 */
#include "crossword/guides/swipe_to_form_a_word.h"

#include "crossword/wheel/line_drawer.h"
#include "frame/time/timer.h"

namespace brisvane::CrossChallenge {

REGISTER_COMPONENT(SwipeToFormAWord);

namespace {

constexpr float kStartDelay = 0.75f;
constexpr float kWorldUnitsPerSecond = 6;
constexpr float kBeforeRun = 0.15f;
constexpr float kRestOnLastBox = 0.1f;
constexpr float kBetweenRuns = 0.1f;
constexpr float kNoDelay = 1e-5f;

PathCalculator PathThrough(const LetterBoxes& boxes) {
  std::vector<Vec2> positions;
  for (const auto& box : boxes) positions.push_back(box->GetNode().WorldPosition());
  return {kWorldUnitsPerSecond, std::move(positions)};
}

}  // namespace

void SwipeToFormAWord::OnShow(const GuideContext& ctx) {
  const auto& shown = dynamic_cast<const SwipeToFormAWordContext&>(ctx);
  // currentWord is set in Start and cleared in OnHide, so a repeated request does not restart a
  // run in progress.
  if (shown.word == currentWord) return;
  hand->SetActive(false);
  context = shown;
  if (std::abs(context.delay) < kNoDelay) return Start();
  ScheduleAfter(kStartDelay, [this] { Start(); });
}

void SwipeToFormAWord::OnHide() {
  CancelSchedule();
  // If the word stayed, OnShow would take a later request for it as still running and show
  // nothing.
  currentWord.clear();
  isShowing = false;
  LineDrawer::instance->Clear();
}

void SwipeToFormAWord::Start() {
  CancelSchedule();
  currentWord = context.word;
  letterBoxes = context.GetLetterBoxesWithWord(context.word);
  maxCount = context.loops;
  moveTime = 0;
  playCount = 0;
  ShowStartTween();
}

void SwipeToFormAWord::ShowStartTween() {
  isShowing = false;
  LineDrawer::instance->Begin();
  // Measured for each run: the wheel may still have been growing, or the window resized.
  path = PathThrough(letterBoxes);
  // The word must have at least one box, as front() has no meaning on an empty list.
  hand->SetWorldPosition(letterBoxes.front()->GetNode().WorldPosition());
  hand->SetActive(false);
  ScheduleAfter(kBeforeRun, [this] {
    // Emptying the slot keeps a leftover timer from running this task a second time.
    CancelSchedule();
    isShowing = true;
    hand->SetActive(true);
  });
}

void SwipeToFormAWord::Update() {
  if (!isShowing) return;
  if (path->isFinished(moveTime)) {
    moveTime = 0;
    ++playCount;
    // With isShowing off, Update leaves the hand on the last box during the rest, and the finished
    // run is counted once.
    isShowing = false;
    return ScheduleAfter(kRestOnLastBox, [this] { EndRun(); });
  }
  moveTime += Clock::Delta();
  hand->SetWorldPosition(LineDrawer::instance->Draw(path->CalculatePath(moveTime)));
}

void SwipeToFormAWord::EndRun() {
  CancelSchedule();
  LineDrawer::instance->Clear();
  hand->SetActive(false);
  // With maxCount 2, the first run gives playCount 1 and another follows; the second gives 2 and
  // ends the guide. A maxCount of 0 never gets here.
  if (maxCount > 0 && playCount >= maxCount) return Done();
  ScheduleAfter(kBetweenRuns, [this] {
    CancelSchedule();
    ShowStartTween();
  });
}

void SwipeToFormAWord::ScheduleAfter(float delay, Action action) {
  scheduledTask = std::move(action);
  isScheduleKilled = false;
  // The timer runs a copy of the task, because the task itself calls CancelSchedule, which would
  // otherwise destroy the function while it is running.
  Timer::Schedule(
      delay,
      [this] {
        // The task may fill the slot anew.
        if (const Action task = scheduledTask; !isScheduleKilled && task) task();
      },
      this);
}

void SwipeToFormAWord::CancelSchedule() {
  isScheduleKilled = true;
  scheduledTask = nullptr;
}

}  // namespace brisvane::CrossChallenge
