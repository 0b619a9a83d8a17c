/*
 * Checks where row, column and grid layouts put their children, how layouts grow around content,
 * and when they run again. Each test builds a parent from JSON, lets frames pass where something
 * changed, and compares canvas positions or sizes.
 */
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using LayoutsTest = EngineTest;

// Measures the middle of each active child's rectangle, so the expected numbers don't depend on a
// child's pivot.
std::vector<Vec2> Centers(const Node& parent) {
  std::vector<Vec2> centers;
  for (const Node* child : parent.Children()) {
    if (child->IsActive()) centers.push_back(child->ToCanvas().Apply(child->LocalRect().Center()));
  }
  return centers;
}

TEST_F(LayoutsTest, PlacesChildrenBySpacingPaddingAndAlignment) {
  // The active children are 100, 50 and 50 wide. With spacing 10 the row is 220 wide and starts at
  // -110, which puts the centres at -60, 25 and 85. Padding runs left, top, right, bottom: 20 on
  // the right ends the second row at 180.
  const std::pair<const char*, std::vector<Vec2>> cases[] = {
      {R"("Row": {"spacing": 10})", {{-60, 0}, {25, 0}, {85, 0}}},
      {R"("Row": {"align": "right", "valign": "top", "padding": [0, 5, 20, 0]})",
       {{30, 165}, {105, 185}, {155, 185}}},
      {R"("Column": {"align": "left", "valign": "bottom"})", {{-150, -130}, {-175, -170}, {-175, -190}}},
      {R"("Grid": {"columns": 2, "spacing": [10, 20]})", {{-55, 40}, {55, 40}, {-55, -40}}},
      {R"("Grid": {"cell": [150, 60], "centerLastRow": true})", {{-75, 30}, {75, 30}, {0, -30}}},
      {R"("Grid": {"columns": 4})", {{-150, 0}, {-50, 0}, {50, 0}}},
  };
  for (const auto& [layout, centers] : cases) {
    const auto node = Build(std::string(R"({"size": 400, )") + layout + R"(, "children": [
        {"size": [100, 60]}, {"size": 999, "active": false},
        {"size": [50, 20], "anchor": "top", "pivot": "bottom-left"}, {"size": [50, 20]}]})");
    EXPECT_EQ(Centers(*node), centers) << layout;
  }
}

TEST_F(LayoutsTest, NestedLayoutsGrowWithTheirContent) {
  const auto node = Build(R"({"Column": {"grow": "both", "padding": 10, "spacing": 5}, "children": [
      {"name": "Row", "Row": {"grow": "both"}, "children": [{"repeat": 3, "size": 40}]}, {"size": 20}]})");
  // The row is 3 * 40 = 120 wide, plus 20 of padding makes 140. The height is 40 + 5 + 20 plus 20
  // of padding, or 85.
  EXPECT_EQ(node->Size(), Vec2(140, 85));
  node->Find("Row")->Children()[0]->Destroy();
  Frames();
  EXPECT_EQ(node->Size(), Vec2(100, 85));
}

TEST_F(LayoutsTest, LeavesTweenedChildrenAloneUntilSomethingChanges) {
  const auto node = Build(R"({"Row": {}, "children": [{"repeat": 2, "size": 100}]})");
  MoveYTo(node->Children()[0], 30, 0.1f).Play(node);
  Wait(0.5);
  EXPECT_THAT(Centers(*node), ElementsAre(Vec2(-50, 30), Vec2(50, 0)));
  // Hiding a child makes the row lay out again, which also takes back the height of 30 that the
  // tween had set.
  node->Children()[1]->SetActive(false);
  Frames();
  EXPECT_THAT(Centers(*node), ElementsAre(Vec2(0, 0)));
}

}  // namespace
}  // namespace engine
