#include "support/board_test.h"

namespace brisvane {
namespace {

// The shipped schedule opens some features from a level on, for good.
class GatesPlay : public BoardTest {
 protected:
  // Whether the button shows on the screen where it belongs, at that level.
  bool Opens(std::string_view button, int level, bool onBoard) {
    LaunchAtLevel(level);
    if (onBoard) {
      EnterLevel();
      WaitForBoard();
    }
    // The buttons come in.
    Wait(1);
    return Sees(button);
  }
};

TEST_F(GatesPlay, EachFeatureOpensAtItsLevelAndStaysOpen) {
  struct Gate {
    const char* button;
    int level;
    bool onBoard;
  };
  constexpr Gate kGates[] = {
      {"FreeCoinsButton", 7, true}, {"ExtraButton", 8, true}, {"CrossChallengeButton", 10, false}};
  for (const auto& [button, level, onBoard] : kGates) {
    for (const int at : {level - 1, level, level + 40}) {
      EXPECT_EQ(Opens(button, at, onBoard), at >= level) << button << " at level " << at;
    }
  }
}

TEST_F(GatesPlay, ThePiggyBankTakesPartFromItsLevelOn) {
  constexpr int kPigLevel = 6;
  // The page comes when the win has already moved the player on.
  for (const int level : {kPigLevel - 2, kPigLevel - 1}) {
    LaunchAtLevel(level);
    EnterLevel();
    WaitForBoard();
    WinLevel();
    WaitForDialog("LevelClearDialog");
    Wait(2);
    EXPECT_EQ(Sees("LevelClearDialog/PigBank"), level + 1 >= kPigLevel) << level;
  }
}

}  // namespace
}  // namespace brisvane
