/*
 * Tests the small parts of the crossword one by one: triggers, guides, the object pool, the
 * preview bubble and the trail. Two components defined here write what they are told into a shared
 * list, which the tests compare with the expected order of calls. Time passes only where a test
 * runs frames or waits.
 */
#include "crossword/guides/guide_controller.h"
#include "crossword/guides/trigger_manager.h"
#include "crossword/scene/object_pooler.h"
#include "crossword/wheel/letter_box.h"
#include "crossword/wheel/line_drawer.h"
#include "frame/storage/cplayer_prefs.h"
#include "story/preview/word_preview_item.h"
#include "support/rules_test.h"

namespace brisvane::CrossChallenge {
namespace {

using testing::ElementsAre;
using enum TriggerStage;

// Shared by both noting components and emptied by the fixture's constructor, so no test sees the
// notes of another.
std::vector<std::string> heard;

class NotedTrigger final : public TriggerBase {
 public:
  // The stages are flags: 4 and 64 together cover both, and a check for any other stage should not
  // reach this trigger.
  TriggerStage GetTriggerStage() const override { return WillEnterLevel | MatchAnswer; }
  void Check(TriggerStage stage) override {
    heard.push_back(fmt::format("{} {}", GetNode().Name(), static_cast<int>(stage)));
  }
};
REGISTER_COMPONENT(NotedTrigger);

class NotedGuide final : public Guide {
 public:
  // The type also names the preference that marks the guide as done, which the test below reads.
  GuideType Type() const override { return GuideType::SwipeToFormAWord; }

 private:
  void OnShow(const GuideContext&) override { heard.emplace_back("show"); }
  void OnHide() override { heard.emplace_back("hide"); }
};
REGISTER_COMPONENT(NotedGuide);

class CrosswordPiecesTest : public RulesTest {
 protected:
  CrosswordPiecesTest() { heard.clear(); }
};

// The first trigger is registered by hand once more and must still be heard once. DidEnterLevel is
// in neither mask and leaves no note, and after its node is destroyed the first trigger stays
// silent.
TEST_F(CrosswordPiecesTest, TriggersHearEachOfTheirStagesOnceInTheOrderTheyCame) {
  const Handle<Node> first = Build(R"({"name": "first", "NotedTrigger": {}})");
  const Handle<Node> second = Build(R"({"name": "second", "NotedTrigger": {}})");
  TriggerManager::Register(WillEnterLevel, *first->Get<NotedTrigger>());
  TriggerManager::Check(WillEnterLevel);
  TriggerManager::Check(DidEnterLevel);
  first->Destroy();
  Frames();
  TriggerManager::Check(MatchAnswer);
  EXPECT_THAT(heard, ElementsAre("first 4", "second 4", "second 64"));
}

// Done comes after 1 second, and the wait then runs to 4, past the timer of 3, which must not hide
// the guide again. Shown anew, it is still open at 2.9 seconds and hidden by 3.1.
TEST_F(CrosswordPiecesTest, AGuideEndsOnceWhetherByHandOrByItsTimer) {
  const Handle<Node> node =
      Build(R"({"NotedGuide": {"autoHideInTime": 3}, "children": [{"name": "Content", "active": false}]})");
  Guide& guide = *node->Get<NotedGuide>();
  guide.Show(GuideContext());
  EXPECT_TRUE(node->Find("Content")->IsActive());
  Wait(1);
  guide.Done();
  Wait(3);
  EXPECT_THAT(heard, ElementsAre("show", "hide"));
  EXPECT_FALSE(node->Find("Content")->IsActive());
  EXPECT_TRUE(CPlayerPrefs::GetBool("crossch_guide_SwipeToFormAWord"));

  guide.Show(GuideContext());
  Wait(2.9);
  EXPECT_EQ(heard.size(), 3u);
  Wait(0.2);
  EXPECT_THAT(heard, ElementsAre("show", "hide", "show", "hide"));
}

// The box put back is switched off and comes out again as the same object. With that one in use,
// the next Get has to build another.
TEST_F(CrosswordPiecesTest, APoolHandsBackWhatWasPutBackAndBuildsOnlyWhenEmpty) {
  ObjectPooler<LetterBox> pool(std::make_unique<MonoBuilder<LetterBox>>("Crossword/LetterBox"));
  const Handle<LetterBox> first = pool.Get();
  EXPECT_TRUE(first->GetNode().IsActive());
  pool.Put(first);
  EXPECT_FALSE(first->GetNode().IsActive());
  EXPECT_EQ(pool.Get(), first);
  EXPECT_TRUE(first->GetNode().IsActive());
  EXPECT_NE(pool.Get(), first);
}

// A letter is masked only when one is given and hiding is on. The width follows the word, 340 for
// three letters and 100 for none, while the height stays 120.
TEST_F(CrosswordPiecesTest, TheBubbleFitsItsWordAndCanMaskALetter) {
  const Handle<Node> bubble =
      Build(R"({"size": [500, 120], "WordPreviewItem": {}, "children": [{"name": "Label", "Text": {}}]})");
  WordPreviewItem& item = *bubble->Get<WordPreviewItem>();
  const struct {
    const char* letters;
    const char* masked;
    bool hides;
    const char* shown;
    float width;
  } cases[] = {{"CAT", "A", true, "C?T", 340},
               {"CAT", "A", false, "CAT", 340},
               {"CAT", "", true, "CAT", 340},
               {"", "A", true, "", 100}};
  for (const auto& [letters, masked, hides, shown, width] : cases) {
    item.SetLetters(letters, masked, hides);
    EXPECT_EQ(bubble->Find<Text>("Label")->GetText(), shown);
    EXPECT_EQ(bubble->Size(), Vec2(width, 120));
  }
}

TEST_F(CrosswordPiecesTest, AVerdictDuringAFadeLetsTheFirstFadeEndTheTrail) {
  const Handle<Node> node = Build(R"({"Line": {}, "LineDrawer": {}})");
  LineDrawer& trail = *LineDrawer::instance;
  const Line& line = *node->Get<Line>();
  trail.Begin();
  trail.Draw({{0, 0}, {1, 0}});
  trail.End(*Color::FromHex("#ed6363"));
  Wait(0.1);
  trail.End(*Color::FromHex("#3befff"));
  // The fade changes the alpha, so only the colour itself is compared.
  EXPECT_EQ(line.GetColor().WithAlpha(1), Color::FromHex("#3befff"));
  Wait(0.05);
  EXPECT_FALSE(line.Points().empty());
  Wait(0.1);
  EXPECT_TRUE(line.Points().empty());
}

}  // namespace
}  // namespace brisvane::CrossChallenge
