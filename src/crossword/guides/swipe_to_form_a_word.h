#pragma once

#include <optional>

#include "crossword/guides/guide_controller.h"
#include "crossword/rules/path_calculator.h"
#include "crossword/wheel/letter_box.h"
#include "frame/prelude.h"

namespace brisvane::CrossChallenge {

struct SwipeToFormAWordContext : GuideContext {
  // Runs before the guide ends by itself; 0 or less for no end.
  int loops = 2;
  // Any value but 0 waits for the guide's own fixed time.
  float delay = 0.75f;
  std::string word;
  std::function<LetterBoxes(const std::string&)> GetLetterBoxesWithWord;
};

// A hand that swipes a word on the wheel, again and again.
class SwipeToFormAWord final : public Guide {
 public:
  GuideType Type() const override { return GuideType::SwipeToFormAWord; }

 private:
  void Created() override { hand = Find("Hand"); }
  void Update() override;
  void OnShow(const GuideContext& ctx) override;
  void OnHide() override;
  void Start();
  void ShowStartTween();
  void EndRun();
  // One pending task. Its timers are never stopped: one that fires runs whatever the slot then holds.
  void ScheduleAfter(float delay, Action action);
  void CancelSchedule();

  Handle<Node> hand;
  SwipeToFormAWordContext context;
  std::string currentWord;
  LetterBoxes letterBoxes;
  std::optional<PathCalculator> path;
  int maxCount = 2;
  int playCount = 0;
  float moveTime = 0;
  bool isShowing = false;
  bool isScheduleKilled = false;
  Action scheduledTask;
};

}  // namespace brisvane::CrossChallenge
