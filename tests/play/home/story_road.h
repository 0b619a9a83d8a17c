#pragma once

#include "frame/host/host.h"
#include "frame/reg.h"
#include "story/rules/game_data.h"
#include "support/board_test.h"
#include "support/sound_recorder.h"

namespace brisvane {

// Plays story levels and what follows them, undisturbed by live events.
class StoryRoad : public BoardTest {
 protected:
  static constexpr char kQuietEvents[] = R"("activityConfig": {"control": {"pig": {"trigger_levels": [6]}}})";

  StoryRoad() { ConfigureHost(fmt::format("{{{}}}", kQuietEvents)); }
  // With the behaviour events that the host asks for only on request.
  void HearBehaviour() { ConfigureHost(fmt::format(R"({{{}, "userBehaviorLog": true}})", kQuietEvents)); }

  void Win(int level) {
    LaunchAtLevel(level);
    EnterLevel();
    pages.emplace();
    sounds.emplace();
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
  std::optional<SoundRecorder> sounds;

  // The host calls since the last look, as one text: `"level_clear","click_next","False"`.
  static std::string HostCalls() { return Json::Array(Host::TakeCalls()).Dump(); }
  static void ExpectHostCalls(std::initializer_list<std::string_view> expected) {
    const std::string made = HostCalls();
    for (const std::string_view call : expected)
      EXPECT_NE(made.find(call), made.npos) << call << " in " << made;
  }
};

}  // namespace brisvane
