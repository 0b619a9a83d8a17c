/*
 * Plays a chapter's opening talk with made-up lines and follows it to the mission card or straight
 * to the end. Open copies the first chapter, replaces its lines and shows the dialog; Reply then
 * waits for the button that moves the talk on. The tests cover uneven numbers of lines and
 * replies, a missing task and leaving early.
 */
#include "frame/dialogs/dialog_manager.h"
#include "home/chapters/transition_util.h"
#include "story/rules/game_data.h"
#include "support/play_test.h"
#include "support/sound_recorder.h"

namespace brisvane {
namespace {

// Talks that the shipped chapters do not have: each is the first chapter's, with other lines.
class ChapterTalkTest : public PlayTest {
 protected:
  ChapterTalkTest() { LaunchAtLevel(5); }

  void Open(std::vector<std::string> captain, std::vector<std::string> otis, std::string task) {
    // The copy is kept in the fixture, so it outlives this call while the dialog is open. A
    // further Open destroys it, so the earlier talk should have closed by then.
    chapter.emplace(*GameData::GetChapterByIndex(0));
    chapter->NPCSay = std::move(captain);
    chapter->playerSay = std::move(otis);
    chapter->task = std::move(task);
    DialogManager::ShowDialog(DialogType::ChapterTalkDialog,
                              ChapterTalkDialogContext(false, *chapter, nullptr, nullptr));
  }

  // Waits for Otis's button and returns its label.
  std::string Reply() {
    WaitUntil([] { return CanTap("ChapterTalkDialog/NextButton"); }, "a reply");
    return TextOf("NextButton/Label");
  }

  // The hidden reply text with its padding of A's: six letters get five, seven get three.
  static std::string SizingCopy() { return Stage::Root().Find<Text>("AdjustPlayerSay")->GetText(); }

  std::optional<ChapterInfo> chapter;
};

TEST_F(ChapterTalkTest, MoreRepliesThanLinesLeaveTheBubbleEmptyAndEndOnTheCard) {
  Open({"Dig."}, {"Shovel", "Spoons!"}, "Dig deep.");
  EXPECT_EQ(Reply(), "Shovel");
  EXPECT_EQ(TextOf("NPCSayText"), "Dig.");
  EXPECT_EQ(SizingCopy(), "ShovelAAAAA");
  Shot("chapter_talk");
  // Created only now, so that it hears nothing but the tap below.
  engine::SoundRecorder sounds;
  Tap("ChapterTalkDialog/NextButton");
  EXPECT_THAT(sounds.Take(), testing::ElementsAre("Sound/ButtonTalk"));
  EXPECT_EQ(Reply(), "Spoons!");
  EXPECT_EQ(SizingCopy(), "Spoons!AAA");
  EXPECT_FALSE(SeesText("Dig."));
  Tap("ChapterTalkDialog/NextButton");
  WaitToSee("Mission/SubmitButton");
  EXPECT_TRUE(SeesText("Dig deep."));
  EXPECT_FALSE(Sees("Stamp"));
  Wait(0.6);
  Shot("mission_card");
  Tap("Mission/SubmitButton");
  WaitForNoDialog();
}

TEST_F(ChapterTalkTest, WithoutRepliesTheButtonIsBlankAndLeadsToTheTaskIfThereIsOne) {
  // With a task the blank button leads to the card; with an empty one the dialog must close
  // without it.
  for (const std::string task : {"Dig deep.", ""}) {
    Open({"Dig."}, {}, task);
    EXPECT_EQ(Reply(), "");
    Tap("ChapterTalkDialog/NextButton");
    if (!task.empty()) {
      WaitToSee("Mission/SubmitButton");
      EXPECT_TRUE(SeesText(task));
      Tap("Mission/SubmitButton");
    }
    WaitForNoDialog();
  }
}

TEST_F(ChapterTalkTest, AShortReplyIsPaddedByItsLettersNotItsBytes) {
  // The Ç takes two bytes in UTF-8, so this reply has six letters but seven bytes. Counting bytes
  // would add three A's instead of five.
  Open({"Well?"}, {"Ça va!"}, "Dig deep.");
  EXPECT_EQ(Reply(), "Ça va!");
  EXPECT_EQ(SizingCopy(), "Ça va!AAAAA");
}

TEST_F(ChapterTalkTest, TheBackKeyBeforeTheTalkBeginsEndsItUntold) {
  Open({"Dig."}, {"Spoons!"}, "Dig deep.");
  // Found before the Back key, to watch the same node while the dialog closes.
  const Handle<Node> bubble = Stage::Root().Find("NPCSay");
  Wait(0.1);
  Back();
  // The cover closes the dialog a little after the talk would have begun.
  Wait(0.43);
  // The node must still exist here, or its inactive state would prove nothing about the talk.
  ASSERT_TRUE(bubble);
  EXPECT_FALSE(bubble->IsActive());
  WaitForNoDialog();
}

}  // namespace
}  // namespace brisvane
