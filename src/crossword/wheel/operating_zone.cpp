/*
 * Lays the level's letters out in a circle, moves them on a shuffle and shakes them on a wrong
 * answer. Boxes come from the scene's pool and are known by their number in letterBoxes, which the
 * recognizer and the bus events use too. SetInfo fills the wheel and announces the ready game;
 * OnGameWillFinish shrinks it and announces the end. Both announcements wait a frame, so that the
 * caller can finish its own work first.
 */
#include "crossword/wheel/operating_zone.h"

#include <numeric>

#include "commerce/rules/analytics.h"
#include "crossword/scene/mono_util.h"
#include "frame/helpers/collection_helper.h"
#include "frame/helpers/flight_paths.h"
#include "frame/time/timer.h"
#include "story/preview/word_preview.h"

namespace brisvane::CrossChallenge {

REGISTER_COMPONENT_AS(OperatingZone, "CrossOperatingZone");

namespace {

constexpr int kLettersAtFullSize = 3;
// Up to three letters keep full size; five are scaled to 1 - 0.1 * 2 = 0.8.
constexpr float kShrinkPerLetter = 0.1f;
constexpr float kFirstSlotAngle = 90;
constexpr float kPopInDelay = 0.2f;
constexpr float kPopInTime = 0.8f;
constexpr float kHideTime = 1;
constexpr float kShuffleTime = 0.3f;
constexpr int kShuffleSmoothness = 20;
// Two places closer than this along an axis count as level with each other in GetMidPoint.
constexpr float kSameLine = 2;

}  // namespace

void OperatingZone::Created() {
  centerPoint = Find("Center");
  recognizer = Find<PanRecognizer>("");
}

void OperatingZone::Initialize(Story) {
  subscriptions.Add(Event::CHANGE_WORDPREVIEW_INDEXES, {this, &OperatingZone::OnWordPreviewIndexesChange});
  subscriptions.Add(Event::CHANGE_LETTER_STATE, {this, &OperatingZone::OnLetterStateChanged});
  subscriptions.Add(Event::CLEAR_LETTER_SELECTION_STATE, {this, &OperatingZone::ClearLettersSelection});
  subscriptions.Add(Event::CHECK_ANSWER_FAILED, {this, &OperatingZone::OnCheckAnswerFailed});
  subscriptions.Add(Event::REQUEST_SHUFFLE, {this, &OperatingZone::OnRequestShuffle});
  recognizer->Initialize();
}

void OperatingZone::Deinitialize() {
  tweener.Kill();
  subscriptions.RemoveAll();
  recognizer->Deinitialize();
}

void OperatingZone::SetInfo(const ProgressRef& info, bool) {
  tweener.Kill();
  // A shuffle cut short by a new level would otherwise leave the flag set, and OnRequestShuffle
  // would ignore all later requests.
  recognizer->IsShuffling = false;
  UpdateLetters(info->Letters);
  recognizer->ResetMe();
  recognizer->SetBoxes(letterBoxes);
  Timer::ScheduleFrames(
      1, [] { ModeBus().DispatchEvent(Event::GAME_IS_READY); }, this);
  ScaleTo(centerPoint, 1, kPopInTime).With(Ease::OutBack).Delay(kPopInDelay).Play(this);
}

void OperatingZone::UpdateLetters(const std::string& letters) {
  // The old boxes go back first, so the loop below can take the same ones again.
  for (const auto& box : std::exchange(letterBoxes, {})) MonoUtil::instance->boxPooler.Put(box);
  letterAnchoredPositions.clear();
  const int count = static_cast<int>(letters.size());
  std::vector<int> indexes(count);
  std::iota(indexes.begin(), indexes.end(), 0);
  // The numbers are shuffled, not the letters, so each box still knows its place in the level's
  // letters. For "CAT" and the numbers 2, 0, 1 the slots read T, C, A.
  CollectionHelper::Shuffle(indexes);
  for (int k = 0; k < count; ++k) {
    // The first slot is at (0, Radius) and the rest follow at equal angles: four letters sit at
    // 90, 180, 270 and 360 degrees.
    const float angle =
        glm::radians(kFirstSlotAngle + 360.f * static_cast<float>(k) / static_cast<float>(count));
    LetterBox& box = *letterBoxes.emplace_back(MonoUtil::instance->boxPooler.Get());
    box.Index = indexes[k];
    box.SetLetter(letters[box.Index]);
    box.GetNode().SetScale(1 -
                           kShrinkPerLetter * static_cast<float>(std::max(count - kLettersAtFullSize, 0)));
    box.GetNode().SetParent(*centerPoint);
    box.GetNode().SetPosition(
        letterAnchoredPositions.emplace_back(Radius * Vec2(std::cos(angle), std::sin(angle))));
  }
}

void OperatingZone::OnGameWillFinish() {
  tweener.Kill();
  // Stops the pop-in, which would pull the scale back to 1 against the shrinking.
  KillTweens(centerPoint);
  ScaleTo(centerPoint, 0, kHideTime).Play(this);
  Timer::ScheduleFrames(
      1, [] { ModeBus().DispatchEvent(Event::GAME_DID_FINISH); }, this);
}

LetterBoxes OperatingZone::GetLetterBoxesWithWord(std::string_view word) const {
  // Works on a copy of the handles, so using up a box here leaves the wheel as it is.
  LetterBoxes spelling, unused = letterBoxes;
  for (const char letter : word) {
    const auto box =
        std::ranges::find_if(unused, [letter](const auto& free) { return free->Letter() == letter; });
    if (box == unused.end()) continue;
    spelling.push_back(*box);
    unused.erase(box);
  }
  return spelling;
}

void OperatingZone::OnRequestShuffle() {
  // Sets the flag and learns its former value in one step. A request during a shuffle is dropped
  // and not tracked either.
  if (std::exchange(recognizer->IsShuffling, true)) return;
  Shuffle();
  UserBehaviorUtil::TrackUserBehavior("cross", "shuffle", true);
  FirebaseAnalyticsUtil::recordUserBehavior("Play_shuffle");
}

// The shuffle counts as over when the last box's part is, even if that box stays where it is.
void OperatingZone::Shuffle() {
  // Places are shuffled and boxes are not, so box numbers held by the recognizer stay valid.
  CollectionHelper::Shuffle(letterAnchoredPositions);
  for (size_t k = 0; k < letterBoxes.size(); ++k) {
    Node& box = letterBoxes[k]->GetNode();
    const Vec2 target = letterAnchoredPositions[k], elbow = GetMidPoint(box.Position(), target);
    KillTweens(box);
    const Tween move = Sequence();
    // They are equal when the box keeps its place, and then there is no path to follow.
    if (elbow != target) {
      const auto path = PathGenerator::GetSmoothPoints({box.Position(), elbow, target}, kShuffleSmoothness);
      move.Append(FollowLocalPath(box, path, kShuffleTime).With(Ease::Linear));
    }
    if (k + 1 == letterBoxes.size()) move.OnComplete([this] { recognizer->IsShuffling = false; });
    move.Play(this);
  }
}

Vec2 OperatingZone::GetMidPoint(Vec2 boxPos, Vec2 target) {
  const Vec2 b = boxPos, t = target;
  const bool sameColumn = std::abs(b.x - t.x) < kSameLine, sameRow = std::abs(b.y - t.y) < kSameLine;
  if (sameColumn && sameRow) return t;
  // Mirrored places in one column get an elbow to the side: from (100, 50) to (100, -50) it is
  // (150, 0), and on the way back (50, 0).
  if (sameColumn) return {b.x + (b.y > t.y ? std::abs(b.y) : -std::abs(b.y)), b.y + t.y};
  if (sameRow) return {b.x + t.x, b.y + (b.x > t.x ? -std::abs(b.x) : std::abs(b.x))};
  // Takes one coordinate from each end, choosing the corner by direction: from (0, 235) to (235,
  // 0) it is (235, 235).
  return (b.x > t.x) == (b.y > t.y) ? Vec2(b.x, t.y) : Vec2(t.x, b.y);
}

void OperatingZone::OnCheckAnswerFailed() {
  tweener = Sequence();
  // Every shake is inserted at time 0, so the boxes of the wrong word shake together.
  for (const int box : recognizer->CurrentIndexes()) tweener.Insert(0, letterBoxes[box]->Shake());
  tweener.Play(this);
}

void OperatingZone::OnWordPreviewIndexesChange(const CrossAppEvent& event) {
  std::string text;
  // The text follows the order of the numbers in the event; a number without a box makes at()
  // throw.
  for (const int box : event.GetValue<std::vector<int>>()) text += letterBoxes.at(box)->Letter();
  WordPreview::instance->SetText(std::move(text));
}

void OperatingZone::OnLetterStateChanged(const CrossAppEvent& event) {
  auto change = event.GetValue<Core::MultiValue<int, bool>>();
  letterBoxes.at(change.Item1())->SetSelectedBgStatus(change.Item2());
}

void OperatingZone::ClearLettersSelection() {
  for (const auto& box : letterBoxes) box->SetSelectedBgStatus(false);
}

}  // namespace brisvane::CrossChallenge
