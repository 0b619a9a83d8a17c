/*
 * Keeps the player's test membership as bit flags, with a mode for each test. Check has to run
 * first to fill both from the platform's group; until then TryEnter finds no flag set and the mode
 * is None.
 */
#include "commerce/rules/test_strategy.h"

#include "frame/reg.h"

namespace brisvane {
namespace {

// The host's groups 2 to 8 are the modes B to H.
constexpr int kGroupOfB = 2;
constexpr int kGroupOfH = 8;

struct Tests {
  int currentTesting = 0;
  std::map<MultiTesting, TestingMode> testingDict;
};
RunState<Tests> tests;

}  // namespace

void TestStrategy::Check(bool /*first*/) {
  const int group = Reg::PlatformAPI->GetColorHintMarkTestGroup();
  const int flag = static_cast<int>(MultiTesting::GamePlay);
  // Group 0 clears the game-play bit and any other group sets it; the remaining bits stay as they
  // are.
  tests->currentTesting = group == 0 ? tests->currentTesting & ~flag : tests->currentTesting | flag;
  // Group 2 becomes 1, which is B, and 8 becomes 7, which is H. Group 1 is in the test but has the
  // mode None.
  tests->testingDict[MultiTesting::GamePlay] =
      group >= kGroupOfB && group <= kGroupOfH ? static_cast<TestingMode>(group - 1) : TestingMode::None;
}

bool TestStrategy::TryEnter(MultiTesting testing) {
  const int flags = static_cast<int>(testing);
  // Every requested bit must be set, so MultiTesting::None passes for any player.
  return (tests->currentTesting & flags) == flags;
}

// A test without an entry gets one here, with the mode None.
TestingMode TestStrategy::GetTestingMode(MultiTesting testing) { return tests->testingDict[testing]; }

bool TestStrategy::IsGamePlay(TestingMode mode) {
  return TryEnter(MultiTesting::GamePlay) && GetTestingMode(MultiTesting::GamePlay) == mode;
}

}  // namespace brisvane
