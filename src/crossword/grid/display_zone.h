#pragma once

#include "crossword/grid/cross_display_zone_layout.h"
#include "crossword/scene/mode_bus.h"
#include "frame/prelude.h"
#include "story/rules/story.h"

namespace brisvane::CrossChallenge {

// The grid's controller: judges swiped words, sells hints, saves, and announces the level's end.
class DisplayZone final : public Component {
 public:
  static constexpr int kHintPrice = 60;

  void Initialize(Story story);
  void Deinitialize();
  void SetLayout(std::unique_ptr<CrossDisplayZoneLayout> layout);

  // The shortest answer that still has a hidden cell; empty when there is none.
  std::string GetGuideWord() const;
  void CheckGameComplete();

 private:
  void Destroyed() override { SavePendingAnswers(); }
  LevelProgressInfo& Record() const { return *crossLayout->levelprogressInfo; }

  void OnOperationBegan();
  void OnOperationEnded(const CrossAppEvent& event);
  void CheckAnswer(Swipe swipe);
  void HandleCorrect(const Entries& answer);
  void ShowCorrectAnim(const Entries& answer);
  void OnAnswerRevealed();
  void SavePendingAnswers();
  void HandleCorrectExists(const Entries& answer);
  void ShowHandleCorrectAnim(const Entries& answer);
  void HandleExtra(const std::string& word);
  void HandleWrong(Swipe swipe);

  void OnShowHint();
  void OnHintAfter(int costDiamonds);

  std::unique_ptr<CrossDisplayZoneLayout> crossLayout;
  Story currentStory = Story::cross;
  // The entries of every answer found on this visit, some of which may still wait for their reveal.
  Entries found;
  bool hasFinished = false;
  Subscriptions subscriptions;
};

}  // namespace brisvane::CrossChallenge
