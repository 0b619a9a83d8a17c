/*
 * Exercises scrolling by drag, fling, jump and wheel, and the turning of pages. Swipes go through
 * the same press, drag and release calls as other pointer input, so the tests also cover how a
 * scroll view shares the pointer with the buttons inside it. The list holds 20 rows of 200 in a
 * view of 600, so its offset runs from 0 to 4000 - 600 = 3400.
 */
#include "support/engine_test.h"

namespace engine {
namespace {

class ScrollViewTest : public EngineTest {
 protected:
  static Handle<ScrollView> List() {
    return Build(R"({"size": 600, "ScrollView": {}, "children": [
        {"name": "Content", "anchor": "top", "pivot": "top", "Column": {"grow": "height"},
         "children": [{"name": "Row", "repeat": 20, "size": [600, 200], "Button": {}}]}]})")
        ->Get<ScrollView>();
  }

  // Rests before letting go, unless it is a fling.
  static void Swipe(Vec2 by, bool fling = false) {
    Press({0, 0});
    // Moves in four equal steps, each of which counts as one change of the list.
    for (const float part : {0.25f, 0.5f, 0.75f, 1.f}) DragTo(by * part);
    if (!fling) Wait(0.5);
    Release();
  }
};

TEST_F(ScrollViewTest, ADragScrollsInsteadOfClickingAndAFlingCoasts) {
  const auto list = List();
  int clicks = 0, changes = 0;
  for (Button* row : list->GetNode().AllBelow<Button>()) row->clicked.Add(row, [&] { ++clicks; });
  list->changed.Add(list.Get(), [&] { ++changes; });
  Swipe({0, 200});
  Wait(1);
  EXPECT_NEAR(list->GetContent().Position().y, 200, 0.1);
  // Four drag steps give four changes. A fifth would mean that the list coasted although the
  // pointer had rested before the release.
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(clicks, 0);
  Swipe({0, 200}, true);
  Wait(4);
  EXPECT_GT(list->Offset(), 900);
  changes = 0;
  Tap(Vec2(0, 50));
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, TheEndsStretchAndSpringBack) {
  const auto list = List();
  Press({0, 0});
  DragTo({0, -400});
  // Dragged 400 past the start, the content follows by less than half, and returns to exactly 0
  // once released.
  EXPECT_THAT(list->Offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
  Release();
  Wait(1);
  EXPECT_EQ(list->Offset(), 0);
  list->JumpTo(3000);
  Swipe({0, 280}, true);
  Wait(2);
  EXPECT_NEAR(list->Offset(), 3400, 0.5);
}

TEST_F(ScrollViewTest, JumpsKnowOfNewRowsAndTheWheelScrolls) {
  const auto list = List();
  list->GetContent().AddChild("Row").SetSize({600, 1000});
  list->JumpTo(99999);
  // The new row counts at once, with no frame in between: 4000 + 1000 - 600 = 4400. Two wheel
  // turns then move back 160 each, to 4080.
  EXPECT_EQ(list->Offset(), 4400);
  DragTo({0, 0});
  Input::TurnWheel(1);
  Input::TurnWheel(1);
  Wait(1);
  EXPECT_EQ(list->Offset(), 4080);
}

TEST_F(ScrollViewTest, PagesTurnByALongDragOrAFling) {
  const auto book = Build(R"({"size": 800, "ScrollView": {"axis": "horizontal", "paged": true},
      "children": [{"name": "Content", "size": [2400, 800]}]})")
                        ->Get<ScrollView>();
  std::vector<int> turns;
  book->pageChanged.Add(book, [&](int page) { turns.push_back(page); });
  // Each entry is distance, fling and resting offset, and starts from the page where the one
  // before ended. A slow 120 of the 800 wide page springs back, but a flung 120 turns it. The
  // swipe past the last page reports no turn.
  const std::tuple<float, bool, float> swipes[] = {{-120, false, 0},   {-300, false, 800}, {120, false, 800},
                                                   {-120, true, 1600}, {-400, true, 1600}, {300, false, 800}};
  for (const auto& [distance, fling, offset] : swipes) {
    Swipe({distance, 0}, fling);
    Wait(1);
    EXPECT_NEAR(book->Offset(), offset, 0.01);
  }
  EXPECT_THAT(turns, testing::ElementsAre(1, 2, 1));
  EXPECT_EQ(book->PageCount(), 3);
}

}  // namespace
}  // namespace engine
