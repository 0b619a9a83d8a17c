#pragma once

#include "crossword/scene/mode_bus.h"
#include "crossword/wheel/letter_box.h"
#include "frame/prelude.h"

namespace brisvane::CrossChallenge {

// Turns a swipe over the wheel's boxes into a word. Boxes are named by their place in the list.
class PanRecognizer final : public Component, public PointerListener {
 public:
  void Initialize();
  void Deinitialize();
  void ResetMe();
  void SetBoxes(LetterBoxes boxes) { _letterBoxs = std::move(boxes); }

  // The boxes of the swipe under way, or of the last one until the next press.
  const std::vector<int>& CurrentIndexes() const { return indexes; }

  // Lets the tutorial's message stay up during a swipe.
  bool IgnoreDialog = false;
  bool IsShuffling = false;

 private:
  void Configure(const Json& settings) override { Radius = settings["Radius"].AsFloat(Radius); }
  void PointerDown(const Pointer& pointer) override;
  void PointerUp(const Pointer&) override;
  void Update() override;

  void OnRecognizeStateChanged(const CrossAppEvent& event);
  bool IsBlockedByDialog() const;
  bool Touches(int box) const;
  void StepBack();
  void Join(int box);
  void ShowBubbleForNextLetter();
  std::vector<Vec2> BuildPoints() const;
  void ClearSelectionState() const;

  LetterBoxes _letterBoxs;
  std::vector<int> indexes;
  // In world units, for a box of scale 1.
  float Radius = 1;
  bool isDragging = false;
  // Letter indexes: of the box pressed last, and of the one whose lone letter the bubble showed last.
  int recordIndex = -1;
  int lastSingleRecordIndex = -1;
  size_t lastIndexesCount = 0;
  Subscriptions subscriptions;
};

}  // namespace brisvane::CrossChallenge
