#pragma once

#include "crossword/rules/level_progress_info.h"
#include "crossword/wheel/pan_recognizer.h"
#include "frame/prelude.h"
#include "story/rules/story.h"

namespace brisvane::CrossChallenge {

// The letter wheel.
class OperatingZone final : public Component {
 public:
  void Initialize(Story story);
  void Deinitialize();
  // Lays out the level's letters in a random order, and reports the game ready a frame later.
  void SetInfo(const ProgressRef& info, bool isRefreshed);
  void OnGameWillFinish();
  void Reset() { recognizer->ResetMe(); }

  // Each box serves once; a letter without a box adds nothing.
  LetterBoxes GetLetterBoxesWithWord(std::string_view word) const;
  PanRecognizer& Recognizer() const { return *recognizer; }

  // The corner by which a shuffled box swings from one place on the circle to another.
  static Vec2 GetMidPoint(Vec2 boxPos, Vec2 target);

 private:
  void Configure(const Json& settings) override { Radius = settings["Radius"].AsFloat(Radius); }
  void Created() override;
  void UpdateLetters(const std::string& letters);
  void Shuffle();

  void OnRequestShuffle();
  void OnCheckAnswerFailed();
  void OnWordPreviewIndexesChange(const CrossAppEvent& event);
  void OnLetterStateChanged(const CrossAppEvent& event);
  void ClearLettersSelection();

  Handle<Node> centerPoint;
  Handle<PanRecognizer> recognizer;
  LetterBoxes letterBoxes;
  // Entry k is the place of box k.
  std::vector<Vec2> letterAnchoredPositions;
  float Radius = 235;
  Tween tweener;
  Subscriptions subscriptions;
};

}  // namespace brisvane::CrossChallenge
