/*
 * Feeds a run of levels to one chapter and reads back the analytics events sent and the flags
 * saved.
 */
#include "home/chapters/transition_util.h"

#include "support/rules_test.h"

namespace brisvane {
namespace {

ChapterInfo ChapterSaying(std::vector<std::string> lines) {
  ChapterVO chapter;
  chapter.Index = 2;
  chapter.StartLevelOrder = 5;
  chapter.Levels = {5, 6};
  chapter.NPCSay = std::move(lines);
  return ChapterInfo(chapter);
}

using NewMissionTest = RulesTest;

// The chapter holds levels 5 and 6. Level 1 and the repeated 5 add no event, so four calls leave
// two. The chapter used for level 7 has no lines to say, and its flag still reads as the default
// true.
TEST_F(NewMissionTest, TheChapterTalkOpensOnceForEachLevelButTheFirst) {
  Content::Override("Dialogs/ChapterTalkDialog", std::nullopt);
  const ChapterInfo talking = ChapterSaying({"Dig!"});
  for (const int level : {1, 5, 5, 6}) TransitionUtil::OpenNewMission(level, true, talking, nullptr, nullptr);
  TransitionUtil::OpenNewMission(7, true, ChapterSaying({}), nullptr, nullptr);

  EXPECT_THAT(FakeHost::TakeCalls("sendRealTimeEvents"),
              testing::ElementsAre(R"(sendRealTimeEvents("chapter_task","new_task","5"))",
                                   R"(sendRealTimeEvents("chapter_task","new_task","6"))"));
  EXPECT_FALSE(CPlayerPrefs::GetBool("is_show_new_task_5", true));
  EXPECT_TRUE(CPlayerPrefs::GetBool("is_show_new_task_7", true));
}

}  // namespace
}  // namespace brisvane
