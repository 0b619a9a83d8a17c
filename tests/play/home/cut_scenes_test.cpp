/*
 * Plays the scenes shown between a won level and its clear page, and checks that each way through
 * them ends on exactly one page. The Show helpers launch one level further on and start a drama
 * for the level before, either built by hand or looked up by tag. A drama may chain to another,
 * show the overall progress or lead to a postcard. ExpectOnePage closes nearly every route, and
 * the stored progress level tells whether the progress was shown.
 */
#include "frame/storage/cplayer_prefs.h"
#include "frame/storage/pref_keys.h"
#include "home/drama/cut_scene_contexts.h"
#include "home/rules/drama_manager.h"
#include "story/escape/object_views.h"
#include "support/play_test.h"

namespace brisvane {
namespace {

using testing::ElementsAre;

constexpr int kPostcardLevel = 50;

class CutScenesTest : public PlayTest {
 protected:
  // The launch is at level + 1 because the drama belongs to a level already won.
  void Show(int level, DramaRef drama, bool ignoreProgress = false) {
    LaunchAtLevel(level + 1);
    DramaManager::ShowDramaAnimDialog({level, std::move(drama), ignoreProgress, "test"});
  }

  void Show(int level, std::string_view tag, bool ignoreProgress = false) {
    LaunchAtLevel(level + 1);
    DramaManager::ShowDramaAnimDialog({level, DramaManager::GetDramaVoByTag(tag), ignoreProgress, "test"});
  }

  // A drama in the cell that is over at once, and asks for another.
  static DramaRef LeadingTo(std::string tag) {
    const auto step = std::make_shared<DramaStepVO>();
    step->Target = "Set";
    step->Value = "true";
    step->TriggerComplete = true;
    // The tag of the drama to follow. If no drama has it, the scene ends as if there were no
    // chain.
    step->SkipTo = std::move(tag);
    return std::make_shared<DramaVO>(DramaVO{"prison", "Lead", true, {step}});
  }

  void ExpectOnePage() {
    WaitForDialog("LevelClearDialog");
    // Long enough for a late timer or callback to open a second page, which the exact match below
    // would catch.
    Wait(12);
    std::vector<std::string> open = OpenDialogs();
    // The page itself may bring an advertisement.
    std::erase_if(open, [](const std::string& name) { return name.starts_with("TrfInterstialAd"); });
    EXPECT_THAT(open, ElementsAre("LevelClearDialog"));
  }
};

TEST_F(CutScenesTest, EachSettingPlaysItsDramaThenTheProgressThenThePage) {
  const std::tuple<int, const char*, const char*> rows[] = {{45, "P00045", "PrisonAnimDialog"},
                                                            {25, "Y00025", "OutDoorAnimDialog"},
                                                            {115, "D00115", "OpenDoorAnimDialog"},
                                                            {145, "T00145", "BurrowAnimDialog"}};
  for (const auto& [level, tag, dialog] : rows) {
    Show(level, tag);
    WaitForDialog(dialog);
    WaitUntil([] { return SeesText("Overall progress: "); }, "the progress");
    Wait(0.3);
    Shot(dialog);
    ExpectOnePage();
    // The level is stored once its progress has been shown; the tests that skip or ignore the
    // progress expect 0 here.
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::LAST_SHOW_PROGRESS_LEVEL), level);
  }
}

TEST_F(CutScenesTest, TheToolOnTheSetIsTheOneThatTheWonLevelBrings) {
  // The drama is tagged for another level on purpose: the tool has to follow the won level, 28,
  // and not the tag.
  Show(28, "P00045");
  WaitForDialog("PrisonAnimDialog");
  // It may be out of sight in the drama's hand, but it is the one in the set.
  for (const Tool* tool : Stage::Root().Find("PrisonAnimDialog")->AllBelow<Tool>())
    EXPECT_EQ(tool->GetNode().IsActive(), tool->Id == 3) << "the fork, not tool " << tool->Id;
  ExpectOnePage();
}

TEST_F(CutScenesTest, SkippingEndsTheDramaOnce) {
  Show(48, "T00048");
  WaitToSee("Candle");
  EXPECT_FALSE(Sees("Light/Beam")) << "the headlamp comes later";
  Tap("SkipButton");
  ExpectOnePage();
  // Skipping the drama skips the progress too, so no level is stored.
  EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::LAST_SHOW_PROGRESS_LEVEL), 0);
}

TEST_F(CutScenesTest, AChainedDramaTakesOverAndStillIgnoresTheProgress) {
  Show(25, LeadingTo("Y00025"), true);
  WaitForDialog("OutDoorAnimDialog");
  // The first drama's dialog must be gone by now, not left open beneath its follower.
  EXPECT_THAT(OpenDialogs(), ElementsAre("OutDoorAnimDialog"));
  EXPECT_FALSE(Sees("SkipButton"));
  ExpectOnePage();
  EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::LAST_SHOW_PROGRESS_LEVEL), 0);
}

TEST_F(CutScenesTest, AChainToNoDramaIsNoChain) {
  Show(25, LeadingTo("Nowhere"));
  ExpectOnePage();
}

TEST_F(CutScenesTest, APostcardFollowsItsLevelsDramaAndEndsOnceHoweverItIsLeft) {
  // The first pass lets the postcard end by itself, the second taps its button.
  for (const bool hurried : {false, true}) {
    Show(kPostcardLevel, "P00045");
    Tap("SkipButton");
    Tap("NextButtons/NextButton");
    WaitForDialog("NextAnimationDialog");
    // The Back key must not close the postcard, which is still there for the picture 5.3 seconds
    // later.
    Back();
    Wait(5.3);
    Shot("NextAnimationDialog");
    if (hurried) game->Tap("NextAnimationDialog/NextButton");
    ExpectOnePage();
  }
}

TEST_F(CutScenesTest, ALevelWithoutAPostcardGoesStraightToThePage) {
  LaunchAtLevel(26);
  DialogManager::ShowDialog(DialogType::NextAnimationDialog, NextAnimationDialogContext(25, nullptr));
  ExpectOnePage();
}

TEST_F(CutScenesTest, TheEscapeWaitsForItsButton) {
  // This drama has a scene but no steps, so after six seconds only the button can move it on.
  Show(GameData::ESAPE_LEVEL, std::make_shared<DramaVO>(DramaVO{.Scene = "escape"}), true);
  Wait(6);
  Shot("EscapeSuccessDialog");
  Tap("EscapeSuccessDialog/ContinueButton");
  ExpectOnePage();
}

TEST_F(CutScenesTest, TenLyricsAreTenDifferentLinesAndOutlastTheBackKey) {
  LaunchAtLevel(1111);
  std::set<std::string> lines;
  for (int shown = 0; shown < 10; ++shown) {
    DialogManager::ShowDialog(DialogType::LyricDialog, LyricDialogContext(1110, false, "test"));
    // Every second line gets a Back key, which must not cut it short.
    if (shown % 2) Back();
    // The mask starts to show as the line ends, while its text can still be read.
    WaitUntil([] { return Stage::Root().Find("LyricDialog/Mask")->Alpha() > 0; }, "the line to end");
    lines.insert(TextOf("Lyric/Message"));
    if (shown == 0) Shot("LyricDialog");
    ExpectOnePage();
    // Removes the page, so that the next round starts without it and its count of one stays true.
    DialogManager::GetCurrentDialog()->CloseImmediate();
  }
  // A set drops repeats, so ten entries mean that no line came twice.
  EXPECT_EQ(lines.size(), 10u);
}

}  // namespace
}  // namespace brisvane
