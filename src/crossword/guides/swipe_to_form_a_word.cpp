#include "crossword/guides/swipe_to_form_a_word.h"

#include "crossword/wheel/line_drawer.h"

namespace brisvane::CrossChallenge {

REGISTER_COMPONENT(SwipeToFormAWord);

namespace {

constexpr float kStartDelay = 0.75f;
constexpr float kWorldUnitsPerSecond = 6;
constexpr float kBeforeRun = 0.15f;
constexpr float kRestOnLastBox = 0.1f;
constexpr float kBetweenRuns = 0.1f;

PathCalculator PathThrough(const LetterBoxes& boxes) {
  std::vector<Vec2> positions;
  for (const auto& box : boxes) positions.push_back(box->GetNode().WorldPosition());
  return {kWorldUnitsPerSecond, std::move(positions)};
}

}  // namespace

void SwipeToFormAWord::OnShow(const GuideContext& ctx) {
  const auto& context = dynamic_cast<const SwipeToFormAWordContext&>(ctx);
  if (context.word == currentWord) return;
  Find("Hand")->SetActive(false);
  StopRoutines();
  Run(Demonstrate(context));
}

void SwipeToFormAWord::OnHide() {
  StopRoutines();
  currentWord.clear();
  LineDrawer::instance->Clear();
}

Routine SwipeToFormAWord::Demonstrate(SwipeToFormAWordContext context) {
  if (context.delay != 0) co_await Seconds(kStartDelay);
  currentWord = context.word;
  const Handle<Node> hand = Find("Hand");
  const LetterBoxes boxes = context.GetLetterBoxesWithWord(context.word);
  for (int playCount = 1;; ++playCount) {
    LineDrawer::instance->Begin();
    co_await Seconds(kBeforeRun);
    // Measured for each run: the wheel may still have been growing, or the window resized.
    const PathCalculator path = PathThrough(boxes);
    hand->SetActive(true);
    for (float moveTime = 0; !path.isFinished(moveTime);) {
      moveTime += Clock::Delta();
      hand->SetWorldPosition(LineDrawer::instance->Draw(path.CalculatePath(moveTime)));
      co_await NextFrame();
    }
    co_await Seconds(kRestOnLastBox);
    LineDrawer::instance->Clear();
    hand->SetActive(false);
    if (playCount == context.loops) break;
    co_await Seconds(kBetweenRuns);
  }
  Done();
}

}  // namespace brisvane::CrossChallenge
