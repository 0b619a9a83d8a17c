/*
 * Checks the rules for collected objects against three tools and two items with known unlock
 * levels, then the odds of gifts and the levels with an extra animation. ObjectManager reads the
 * made-up objects in the fixture, and its answers follow the player's progress kept in GameData or
 * a level passed in.
 */
#include "home/rules/gift_manager.h"
#include "home/rules/next_animation_manager.h"
#include "home/rules/object_manager.h"
#include "story/rules/game_data.h"
#include "support/rules_test.h"

namespace brisvane {
namespace {

class EscapeObjectsTest : public RulesTest {
 protected:
  EscapeObjectsTest() {
    // FORK and CANDLE share level 30 so that ties are covered, and FORK has no drama tag while
    // CANDLE has one.
    Content::Override("Objects/GameObjects", R"({
      "Tools": [{"Id": 1, "Name": "SPOON", "UnlockLevel": 10, "Speed": 2, "DramaTag": "A"},
                {"Id": 2, "Name": "FORK", "UnlockLevel": 30, "Speed": 3},
                {"Id": 3, "Name": "PICK", "UnlockLevel": 60, "Speed": 5}],
      "Items": [{"Id": 1, "Name": "SOAP", "UnlockLevel": 20, "DramaTag": "B"},
                {"Id": 2, "Name": "CANDLE", "UnlockLevel": 30, "DramaTag": "C"}]})");
    ObjectManager::Init();
  }
};

TEST_F(EscapeObjectsTest, TheTunnelFollowsWinsRestoresAndTheBoost) {
  GameData::Init();
  EXPECT_EQ(ObjectManager::CurrentTunnelLength(), 0);
  GameData::SyncCurrentLevel(70);
  // Level 70 is current, so 69 are won. Each win after a tool's unlock level adds that tool's
  // speed: 20 wins at 2, 30 at 3 and 9 at 5 give 40 + 90 + 45 = 175.
  EXPECT_EQ(ObjectManager::CurrentTunnelLength(), 175);
  EXPECT_EQ(ObjectManager::CurrentItems().size(), 2u);

  CPlayerPrefs::SetInt("boost_until_day", 70);
  GameData::Win(70);
  // The win adds 5 to make 180, and the boost, still running at level 70, doubles the whole
  // length. One level later it has lapsed, leaving 180 + 5.
  EXPECT_EQ(ObjectManager::CurrentTunnelLength(), 360);
  GameData::Win(71);
  EXPECT_EQ(ObjectManager::CurrentTunnelLength(), 185);

  GameData::SyncCurrentLevel(11);
  EXPECT_EQ(ObjectManager::CurrentTools().size(), 1u);
  EXPECT_TRUE(ObjectManager::CurrentItems().empty());
  EXPECT_EQ(ObjectManager::GetNextUnLockTool()->Name, "FORK");
}

TEST_F(EscapeObjectsTest, FindsTheObjectsAroundALevel) {
  const auto nameOf = [](const ICollectable* object) { return object ? object->GetName() : "-"; };
  // An object unlocked at the level itself counts as the next one, not the previous, although its
  // tool id is already in use. At level 30 the tool FORK comes before the item CANDLE, and its
  // missing tag decides the last column; from 31 on CANDLE is the previous object.
  for (const auto& [level, around, toolId, unlocks, drama] : {std::tuple{9, "- SPOON", 0, false, false},
                                                              {10, "- SPOON", 1, true, true},
                                                              {20, "SPOON SOAP", 1, true, true},
                                                              {30, "SOAP FORK", 2, true, false},
                                                              {31, "CANDLE PICK", 2, false, false},
                                                              {61, "PICK -", 3, false, false}}) {
    SCOPED_TRACE(level);
    const auto [previous, next] = ObjectManager::GetRangeObjects(level);
    EXPECT_EQ(nameOf(previous) + " " + nameOf(next), around);
    EXPECT_EQ(ObjectManager::GetToolId(level), toolId);
    EXPECT_EQ(ObjectManager::IsUnlockingObjectAtLevel(level), unlocks);
    EXPECT_EQ(ObjectManager::IsObjectHaveTag(level), drama);
  }
}

TEST_F(EscapeObjectsTest, GiftsKeepTheirOdds) {
  const GiftManager& gifts = GiftManager::Instance();
  std::map<GiftType, int> drawn;
  std::set<std::string> first, second;
  for (int draw = 0; draw < 100000; ++draw) ++drawn[gifts.GetWinpageGiftType()];
  for (int draw = 0; draw < 100; ++draw) {
    first.insert(gifts.GetboostObjectbyId(gifts.GetRandomBoostObjct1())->name);
    second.insert(gifts.GetboostObjectbyId(gifts.GetRandomBoostObjct2())->name);
  }
  // The odds are 32, 34 and 34 in a hundred. Over 100000 draws a count strays by about 150 in the
  // usual case, so 500 leaves more than three times that.
  EXPECT_NEAR(drawn[GiftType::Coin_25], 32000, 500);
  EXPECT_NEAR(drawn[GiftType::SpinReward], 34000, 500);
  EXPECT_NEAR(drawn[GiftType::SpinReward_Box], 34000, 500);
  EXPECT_THAT(first, testing::ElementsAre("toothbrush", "toothpaste", "towel"));
  EXPECT_THAT(second, testing::ElementsAre("cola", "water"));
}

TEST_F(EscapeObjectsTest, AnimationsFollowTheListedLevels) {
  // The levels are out of order and one has no note, since neither matters. Level 9 lies between
  // the two listed and is not matched.
  Content::Override("Configs/next_animation",
                    R"({"animations": [{"level": 30, "note": "rain"}, {"level": 8}]})");
  NextAnimationManager::Init();
  EXPECT_TRUE(NextAnimationManager::IsShowAnimation(8));
  EXPECT_FALSE(NextAnimationManager::IsShowAnimation(9));
}

}  // namespace

}  // namespace brisvane
