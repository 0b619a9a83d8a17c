/*
 * While a press is held, each update finds the box nearest the pointer and either adds it to
 * indexes or, when the pointer is back on the last box but one, takes the last one off. The trail,
 * the preview and the word sent at release are all built from indexes, and changes go out as
 * events on the mode bus. Release sends the word but keeps the list, which the next press or
 * ResetMe empties. A dialog that opens midway ends the swipe without a word.
 */
#include "crossword/wheel/pan_recognizer.h"

#include "crossword/wheel/line_drawer.h"
#include "frame/audio/sound_helper.h"
#include "frame/dialogs/dialog_manager.h"
#include "story/preview/word_preview.h"

namespace brisvane::CrossChallenge {

REGISTER_COMPONENT(PanRecognizer);

namespace {

constexpr size_t kShortestWord = 2;

float DistanceToPointer(const Handle<LetterBox>& box) {
  return glm::distance(box->GetNode().WorldPosition(), Input::PointerPosition());
}

}  // namespace

void PanRecognizer::Initialize() {
  subscriptions.Add(Event::RECOGNIZE_STATE_CHANGED, {this, &PanRecognizer::OnRecognizeStateChanged});
}

void PanRecognizer::Deinitialize() {
  subscriptions.RemoveAll();
  IgnoreDialog = false;
}

void PanRecognizer::ResetMe() {
  isDragging = IgnoreDialog = false;
  // Comes before the list is emptied, since ClearSelectionState sends nothing for an empty one.
  ClearSelectionState();
  indexes.clear();
  LineDrawer::instance->Clear();
}

void PanRecognizer::OnRecognizeStateChanged(const CrossAppEvent& event) {
  if (event.GetValue<bool>()) recordIndex = -1;
}

bool PanRecognizer::IsBlockedByDialog() const { return DialogManager::IsDialogShowing() && !IgnoreDialog; }

void PanRecognizer::ClearSelectionState() const {
  if (!indexes.empty()) ModeBus().DispatchEvent(Event::CLEAR_LETTER_SELECTION_STATE);
}

// The pressed box joins in the update that follows, like any other.
void PanRecognizer::PointerDown(const Pointer& pointer) {
  LetterBox* pressed = pointer.hit->GetAbove<LetterBox>();
  if (IsShuffling || IsBlockedByDialog() || !pressed) return;
  isDragging = true;
  pressed->SetSelectedBgStatus(true);
  recordIndex = pressed->Index;
  ModeBus().DispatchEvent(Event::WIPE_OPERATION_BEGAN);
  ClearSelectionState();
  indexes.clear();
  LineDrawer::instance->Begin();
}

void PanRecognizer::Update() {
  if (!isDragging || _letterBoxs.empty()) return;
  if (IsBlockedByDialog()) {
    isDragging = false;
    ModeBus().DispatchEvent(Event::CLEAR_LETTER_SELECTION_STATE);
    return;
  }
  // The early return for an empty list matters here: min_element would give the end, which is no
  // box. On a tie the first box wins.
  const int nearest =
      static_cast<int>(std::ranges::min_element(_letterBoxs, {}, DistanceToPointer) - _letterBoxs.begin());
  // With indexes 4, 1, 3 and the pointer back on 1, box 3 is dropped. One update changes the list
  // by one box at most.
  if (Touches(nearest) && indexes.size() >= 2 && nearest == indexes[indexes.size() - 2]) {
    StepBack();
  } else if (Touches(nearest) && std::ranges::count(indexes, nearest) == 0) {
    Join(nearest);
  }
  if (const std::vector<Vec2> points = BuildPoints(); points.size() >= 2) LineDrawer::instance->Draw(points);
}

bool PanRecognizer::Touches(int box) const {
  // The first box's scale serves for all: with Radius 1 and a scale of 0.5, a box is touched
  // within 0.5 units.
  return DistanceToPointer(_letterBoxs[box]) < Radius * _letterBoxs[0]->GetNode().Scale().x;
}

void PanRecognizer::StepBack() {
  ModeBus().DispatchEvent(Event::CHANGE_LETTER_STATE, indexes.back(), false);
  indexes.pop_back();
  ModeBus().DispatchEvent(Event::CHANGE_WORDPREVIEW_INDEXES, indexes);
  SoundHelper::LinkBack(static_cast<int>(indexes.size()));
}

void PanRecognizer::Join(int box) {
  // Must run before the push, because an empty list is how it knows the first letter.
  ShowBubbleForNextLetter();
  SoundHelper::Link(static_cast<int>(indexes.size()) + 1);
  ModeBus().DispatchEvent(Event::CHANGE_LETTER_STATE, box, true);
  indexes.push_back(box);
  // StepBack leaves this count alone, so at release a swipe that shrank to one letter can be told
  // from a plain tap.
  lastIndexesCount = indexes.size();
  ModeBus().DispatchEvent(Event::CHANGE_WORDPREVIEW_INDEXES, indexes);
}

// Tapping one letter again and again does not keep flashing it.
void PanRecognizer::ShowBubbleForNextLetter() {
  if (indexes.empty() && recordIndex == lastSingleRecordIndex) {
    WordPreview::instance->Hide();
    return;
  }
  // A second letter resets both indexes to -1, so the same box pressed alone later shows its
  // bubble again.
  if (!indexes.empty()) recordIndex = -1;
  lastSingleRecordIndex = recordIndex;
  WordPreview::instance->SetText("");
  WordPreview::instance->FadeIn();
}

// The trail ends on the last box while the finger rests there, and otherwise stretches to the finger.
std::vector<Vec2> PanRecognizer::BuildPoints() const {
  std::vector<Vec2> points;
  for (const int box : indexes) points.push_back(_letterBoxs[box]->GetNode().WorldPosition());
  // A lone box takes the pointer as well even while touched, since Update draws nothing with fewer
  // than two points.
  if (indexes.size() == 1 || (!indexes.empty() && !Touches(indexes.back())))
    points.push_back(Input::PointerPosition());
  return points;
}

void PanRecognizer::PointerUp(const Pointer&) {
  // A quick flick reaches its last box in the very frame of the release.
  Update();
  // Without a swipe under way, or when the Update above ended it for a dialog, the release has no
  // effect.
  if (!std::exchange(isDragging, false)) return;
  if (indexes.size() == 1 && lastIndexesCount >= 2) SoundHelper::LinkBack(1);
  std::string word;
  for (const int box : indexes) word += _letterBoxs[box]->Letter();
  if (word.size() < kShortestWord) {
    LineDrawer::instance->Clear();
    WordPreview::instance->FadeOut();
    ModeBus().DispatchEvent(Event::WIPE_OPERATION_WRONG);
  } else {
    recordIndex = -1;
    ModeBus().DispatchEvent(Event::WIPE_OPERATION_ENDED, word, indexes);
  }
  ClearSelectionState();
}

}  // namespace brisvane::CrossChallenge
