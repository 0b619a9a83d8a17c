#pragma once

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
  void OnShow(const GuideContext& ctx) override;
  void OnHide() override;
  Routine Demonstrate(SwipeToFormAWordContext context);

  std::string currentWord;
};

}  // namespace brisvane::CrossChallenge
