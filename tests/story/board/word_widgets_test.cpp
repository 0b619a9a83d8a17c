/*
 * Plays the letter bubble and the clue line in running frames and checks what they show at chosen
 * moments. Each test builds its widget afresh, calls it as the board would, and then waits, so the
 * lengths passed to Wait decide whether a check falls before, during or after an animation.
 */
#include "story/preview/word_preview.h"
#include "story/row/word_line.h"
#include "story/rules/guess_rules.h"
#include "support/frame_test.h"

namespace brisvane {
namespace {

using WordWidgetsTest = FrameTest;
using Result = WordPreview::PreviewResultType;

TEST_F(WordWidgetsTest, TheBubbleMasksALetterAndOutlivesAnInterruptedFade) {
  const auto bubble = Instantiate<WordPreview>("Pieces/WordPreview");
  bubble->SetLetters("ABCA", "A", true);
  // Both copies of A are masked in the label alone; GetText still gives ABCA at the end.
  EXPECT_EQ(bubble->Find<Text>("Label")->GetText(), "?BC?");
  EXPECT_EQ(bubble->Find("Item")->Size().x, 420);
  bubble->FadeOut();
  Wait(0.2);
  bubble->FadeIn();
  // Long enough for the interrupted fade to have finished, so a hide left over from it would show
  // here.
  Wait(1);
  EXPECT_TRUE(bubble->IsActive() && bubble->GetActive());
  EXPECT_EQ(bubble->GetText(), "ABCA");
}

TEST_F(WordWidgetsTest, EveryResultHidesTheBubble) {
  const auto bubble = Instantiate<WordPreview>("Pieces/WordPreview");
  for (const Result result : {Result::Normal, Result::Repeat, Result::Wrong, Result::Yes, Result::Bonus}) {
    SCOPED_TRACE(static_cast<int>(result));
    int actions = 0;
    bubble->FadeIn();
    bubble->SetText("CAT");
    bubble->SetResult(result, [&] { ++actions; });
    Wait(0.3);
    // The bool counts as 0 or 1, so a second call fails too. Repeat acts within 0.3 s, Yes only
    // between 0.3 and 0.7 s.
    EXPECT_EQ(actions, result == Result::Repeat);
    Wait(0.4);
    EXPECT_EQ(actions, result == Result::Repeat || result == Result::Yes);
    EXPECT_FALSE(bubble->IsActive());
    EXPECT_EQ(bubble->GetText(), result == Result::Bonus ? "CAT" : "");
  }
}

TEST_F(WordWidgetsTest, APopCutShortByTheNextSwipeLeavesTheBubbleItsSize) {
  const auto bubble = Instantiate<WordPreview>("Pieces/WordPreview");
  bubble->FadeIn();
  bubble->SetText("CAT");
  bubble->SetResult(Result::Yes);
  Wait(0.15);
  // Proves the pop is still under way; otherwise the next swipe would interrupt nothing.
  ASSERT_GT(bubble->GetNode().Scale().x, 1);
  bubble->FadeIn();
  bubble->SetText("DO");
  Wait(1);
  EXPECT_EQ(bubble->GetNode().Scale(), Vec2(1));
}

TEST_F(WordWidgetsTest, AClueLineExplainsATappedLetterForAMoment) {
  const auto line = Build(R"({"size": [600, 200], "children": [{"name": "Line", "WordLine": {}}]})")
                        ->Find<WordLine>("Line");
  // The guess comes first: the C of CAT is not in EAT, so the first cell is a wrong letter.
  const Judgement judgement = CheckUserAnswerChar("CAT", "EAT");
  line->Initialize("Boards/Parts/ClueCell", 3);
  line->SetAnswer(&judgement.answerState);
  Tap(line->GetNode().Children().front());
  EXPECT_EQ(line->Find<Text>("Meaning")->GetText(), "Wrong Letter");
  Wait(2.1);
  EXPECT_FALSE(line->TryFind("Meaning"));
}

}  // namespace
}  // namespace brisvane
