#include "engine/core/rest.h"
#include "support/board_test.h"

namespace brisvane {
namespace {

constexpr double kWatch = 3;
// The answer row's cursor blinks on and off for as long as the board waits for a letter.
constexpr int kCursorBlinks = 2 * kWatch;
// A spot of the cell's wall, clear of the tiles, the buttons and the spider.
constexpr Vec2 kBareWall{270, 300};

class BoardAtRestTest : public BoardTest {
 protected:
  int PresentsWhileWatching() {
    const int before = game->Presents();
    Wait(kWatch);
    return game->Presents() - before;
  }
};

// Below the levels of the idle hints only the cursor blinks on the board once the spider has
// breathed her last breath, until a touch wakes her.
TEST_F(BoardAtRestTest, ABoardLeftAloneStopsPresentingAndWakesOnATap) {
  options.timeFrame = [](double) {};
  LaunchAtLevel(4);
  EnterLevel();
  WaitForBoard();
  EXPECT_GT(PresentsWhileWatching(), kCursorBlinks);
  Wait(Rest::kAfterSeconds);
  EXPECT_EQ(PresentsWhileWatching(), kCursorBlinks);
  game->Tap(kBareWall);
  EXPECT_GT(PresentsWhileWatching(), kCursorBlinks);
  Shot("board_at_rest");
}

}  // namespace
}  // namespace brisvane
