#pragma once

#include "frame/reg.h"
#include "story/rules/game_data.h"
#include "support/board_test.h"

namespace brisvane {

// Plays story levels and what follows them, undisturbed by live events.
class StoryRoad : public BoardTest {
 protected:
  StoryRoad() { ConfigureHost(R"({"activityConfig": {"control": {"pig": {"trigger_levels": [6]}}}})"); }

  void Win(int level) {
    LaunchAtLevel(level);
    EnterLevel();
    pages.emplace();
    WinLevel();
  }

  // Continues from the level-clear page, which must have been the only one.
  void ContinueTo(int level) {
    Tap("LevelClearDialog/NextLevelButton");
    WaitForBoard();
    EXPECT_EQ(Board().CurrentLevelVo(), GameData::GetLevelInfoByOrder(level));
    Wait(3);
    EXPECT_FALSE(IsOpen("LevelClearDialog"));
    EXPECT_EQ(pages->count, 1);
  }

  struct PageCounter : Mortal {
    PageCounter() {
      Reg::EventDispatcher.AddEventListener(AppEventType::LevelClearDialogStartShow, HANDLER(OnShow));
    }
    void OnShow() { ++count; }
    int count = 0;
  };
  std::optional<PageCounter> pages;
};

}  // namespace brisvane
