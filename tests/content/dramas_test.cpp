/*
 * Checks that the story's dramas, postcards and objects fit together as shipped content. Some
 * tests only cross-check the tables that link levels, objects and drama tags, while others build
 * the real stage, play the scene and wait for its end. LevelsOfTags() is the shared link: it tells
 * which level to dress a stage for, which dramas are used and how far apart they lie. Progress is
 * held in GameData and ObjectManager, so it is set before a stage or picture that depends on it is
 * requested.
 */
#include "engine/animation/animator.h"
#include "home/drama/drama_player.h"
#include "home/rules/drama_manager.h"
#include "home/rules/gift_manager.h"
#include "home/rules/next_animation_manager.h"
#include "home/rules/object_manager.h"
#include "story/escape/object_list.h"
#include "story/escape/object_views.h"
#include "story/rules/game_data.h"
#include "support/play_test.h"

namespace brisvane {
namespace {

using testing::Contains;
using testing::IsEmpty;

// In the seconds that Wait() takes; a scene still running after this counts as stuck.
constexpr double kLongestScene = 7;

// Looked up with at(), so a drama in a scene that is not listed here throws instead of being
// passed over.
const std::map<std::string, std::string> kStageOfScene = {
    {"cell", "Cell"},     {"prison", "Prison"},       {"outdoor", "Yard"},
    {"opendoor", "Door"}, {"burrow", "Tunnel"},       {"escape", "Escape"},
    {"sea", "Sea"},       {"sidestory", "SideStory"}, {"corridor", "Corridor"}};

// The text for an unknown tag matches no scene, so a comparison fails with a readable message and
// no null is followed.
std::string SceneOf(const std::string& tag) {
  const DramaRef drama = DramaManager::GetDramaVoByTag(tag);
  return drama ? drama->Scene : "no such drama";
}

// The pointers refer to the manager's own entries, tools first and then items; nothing is copied.
std::vector<const ICollectable*> AllObjects() {
  std::vector<const ICollectable*> objects;
  for (const ToolVO& tool : ObjectManager::ObjectListVo().Tools) objects.push_back(&tool);
  for (const ItemVO& item : ObjectManager::ObjectListVo().Items) objects.push_back(&item);
  return objects;
}

// The level whose win plays each tag.
std::map<std::string, int> LevelsOfTags() {
  std::map<std::string, int> levels{{"A00111", GameData::ESAPE_LEVEL}};
  for (const ICollectable* object : AllObjects()) levels[object->DramaTag] = object->UnlockLevel;
  for (int order = 1; order <= GameData::GetLevelsCount(); ++order) {
    const LevelVO& level = *GameData::GetLevelInfoByOrder(order);
    // A tag used on several levels keeps the last one. Levels without a tag all write to the empty
    // key, which users of the map must skip.
    levels[level.SceneDramaTag] = levels[level.ProgressDramaTag] = order;
  }
  return levels;
}

class DramasTest : public PlayTest {
 protected:
  DramasTest() { LaunchAtLevel(1); }

  // As the host would have it when that level is won.
  static void Dress(Node& stage, int level) {
    // A drama that no level plays arrives here as level 0, and the floor keeps the passed level
    // from becoming -1.
    GameData::MaxPassedLevel = std::max(level - 1, 0);
    ObjectManager::UpdateData(GameData::MaxPassedLevel);
    ShowEscapeObjects(stage, ObjectManager::GetToolId(level - 1));
    // Not every stage has a hole, hence the lookup that may find nothing.
    if (const auto hole = stage.TryFind<Image>("Hole")) ShowHole(*hole);
    if (const ICollectable* object = ObjectManager::GetRangeObjects(level).next) {
      stage.Find<Image>("DropObject")->SetPicture(ObjectList::Instance->GetDropObjectSprite(*object));
    }
    stage.SetLayer("Loading");
  }

  // With BRISVANE_SHOTS set to a folder, leaves frames of the scene there.
  void Watch(const std::string& name, const bool& isOver) {
    constexpr double kFrameGap = 0.5;
    const char* shots = std::getenv("BRISVANE_SHOTS");
    for (int frame = 1; !isOver && frame * kFrameGap <= kLongestScene; ++frame) {
      Wait(kFrameGap);
      if (shots) game->Shot(fmt::format("{}/{}_{:02}.png", shots, name, frame));
    }
    EXPECT_TRUE(isOver) << name << " does not end";
    // Taking the errors empties the log, so each scene answers only for its own.
    EXPECT_THAT(Log::TakeErrors(), IsEmpty()) << name;
  }
};

TEST_F(DramasTest, EveryDramaResolvesOnItsStageAndCompletesOnce) {
  auto levels = LevelsOfTags();
  for (const DramaRef& drama : DramaManager::DramaListVo().Dramas) {
    SCOPED_TRACE("Dramas/" + drama->Scene + ".play: " + drama->Tag);
    const Handle<Node> stage = Instantiate("Stages/" + kStageOfScene.at(drama->Scene));
    Dress(*stage, levels[drama->Tag]);
    // These side story dramas play in the office, so the prison backdrop and figure are exchanged
    // before the start. Comparing the tags as text works because their numbers are padded to equal
    // length.
    if (drama->Tag >= "S00004" && drama->Tag <= "S00006") {
      stage->Find<Image>("Backdrop")->SetPicture("Art/settings/office");
      stage->Find("PriMan")->SetActive(false);
      stage->Find("OfficeMan")->SetActive(true);
    }
    // A scene's default drama is not expected to finish, so it counts as over from the start and
    // is only checked for starting without errors.
    bool isOver = drama == DramaManager::GetDefaultDramaVo(drama->Scene);
    // The player is a temporary that is gone after this statement, so the drama has to run on
    // without it. The callback refers to isOver, which is why the stage is destroyed within the
    // same pass.
    DramaPlayer(stage.Get(), stage, [&](const DramaStepVO& step) {
      EXPECT_FALSE(std::exchange(isOver, true));
      // A skip target must be empty, the escape or the tag of an existing drama.
      EXPECT_TRUE(step.SkipTo.empty() || step.SkipTo == "escape" ||
                  DramaManager::GetDramaVoByTag(step.SkipTo));
    }).PlayDramas(drama->Steps);
    Watch(drama->Tag, isOver);
    stage->Destroy();
  }
}

TEST_F(DramasTest, EveryPostcardHasItsPictureAndEnds) {
  EXPECT_GE(NextAnimationManager::GetNextAnimationVoList().size(), 10u);
  for (const NextAnimationVO& entry : NextAnimationManager::GetNextAnimationVoList()) {
    const std::string name = fmt::format("Level_{}", entry.Level);
    // A level that shows the cell never gets as far as its postcard.
    EXPECT_FALSE(ObjectManager::IsUnlockingObjectAtLevel(entry.Level)) << name;
    EXPECT_EQ(GameData::GetLevelInfoByOrder(entry.Level)->SceneDramaTag, "") << name;

    const Handle<Node> card = Instantiate("Dialogs/NextAnimationDialog");
    card->SetLayer("Loading");
    card->Find<Image>("Backdrop")->SetPicture(NextAnimationManager::GetTextWithName(name));
    Animator& animator = *card->Find<Animator>("Set");
    bool isOver = false;
    animator.raised.Clear();
    // This event from the animation is the only sign that the postcard has ended; without it
    // Watch() reports the card as stuck.
    animator.On("ShowLevelClearDialog", card.Get(), [&](int) { isOver = true; });
    animator.SetController("NextAnim/" + name);
    animator.Play(name);
    Watch(name, isOver);
    card->Destroy();
  }
}

TEST_F(DramasTest, EveryLevelsTagNamesADramaThatCanPlayThere) {
  for (int order = 1; order <= GameData::GetLevelsCount(); ++order) {
    SCOPED_TRACE(fmt::format("Levels/story.dramas: level {}", order));
    const LevelVO& level = *GameData::GetLevelInfoByOrder(order);
    if (level.SceneDramaTag.empty() && level.ProgressDramaTag.empty()) continue;
    // An object's level already plays the object's own drama, so a tagged level must not unlock
    // one.
    EXPECT_FALSE(ObjectManager::IsUnlockingObjectAtLevel(order));
    EXPECT_LT(order, GameData::ESAPE_LEVEL);
    // A scene tag alone has to lead to the cell. Where a progress tag is present, that one is
    // checked and must belong to one of the settings along the way.
    if (level.ProgressDramaTag.empty()) {
      EXPECT_EQ(SceneOf(level.SceneDramaTag), "cell");
    } else {
      EXPECT_THAT(SceneOf(level.ProgressDramaTag), testing::AnyOf("prison", "outdoor", "opendoor", "burrow"));
    }
  }
}

TEST_F(DramasTest, EveryDramaIsPlayedSomewhere) {
  auto played = LevelsOfTags();
  // Indexing is enough to add the key, and only the keys matter below. This tag is counted as
  // played without a level to show for it.
  played["S00007"];
  for (int level = 1; level <= GameData::kLastSideStoryLevel; ++level) {
    for (const bool entering : {true, false}) {
      const DramaRef drama = DramaManager::GetDramaBySidestoryLevel(level, entering);
      ASSERT_TRUE(drama) << "side story level " << level;
      played[drama->Tag];
    }
  }
  // Defaults are exempt, as no level names them.
  for (const DramaRef& drama : DramaManager::DramaListVo().Dramas) {
    EXPECT_TRUE(played.contains(drama->Tag) || drama->Tag.ends_with("_default")) << drama->Tag;
  }
  EXPECT_EQ(DramaManager::GetDramaVoByTag("A00111")->Steps.back()->SkipTo, "escape");
  EXPECT_NE(DramaManager::GetDramaBySidestoryLevel(6, false)->Steps.back()->SkipTo, "");
}

TEST_F(DramasTest, TheStoryHasDramasEnoughInEverySettingAndAllTheWayToTheEscape) {
  constexpr int kLeastDramas = 40;
  constexpr int kWidestGap = 200;
  constexpr int kSideStoryDramas = 8;
  std::map<std::string, int> perScene;
  std::set<std::string> sideStory;
  int count = 0;
  for (const DramaRef& drama : DramaManager::DramaListVo().Dramas) {
    // Defaults would inflate the counts without adding to the story.
    if (drama->Tag.ends_with("_default")) continue;
    ++count;
    ++perScene[drama->Scene];
    if (drama->Tag.starts_with("S")) sideStory.insert(drama->Tag);
  }
  EXPECT_GE(count, kLeastDramas);
  for (const char* scene : {"cell", "prison", "outdoor", "opendoor", "burrow"})
    EXPECT_GT(perScene[scene], 0) << scene;
  EXPECT_EQ(std::ssize(sideStory), kSideStoryDramas);
  EXPECT_EQ(SceneOf("A00128"), "cell");

  std::set<int> levels;
  for (const auto& [tag, level] : LevelsOfTags()) {
    // The empty key holds some untagged level and would hide a gap.
    if (!tag.empty()) levels.insert(level);
  }
  int last = 0;
  // The set is sorted, so each level is measured against the one before, and the first against 0.
  // Levels 150 and 340 are 190 apart and pass; 150 and 360 are 210 apart and fail.
  for (const int level : levels) {
    EXPECT_LE(level - std::exchange(last, level), kWidestGap) << "no drama for long before level " << level;
  }
  EXPECT_EQ(last, GameData::ESAPE_LEVEL);
}

TEST_F(DramasTest, EveryObjectIsDrawnAndEveryUpgradeIsDescribed) {
  const ObjectListVO& list = ObjectManager::ObjectListVo();
  EXPECT_TRUE(std::ranges::is_sorted(list.Tools, {}, &ToolVO::UnlockLevel));
  EXPECT_TRUE(std::ranges::is_sorted(list.Items, {}, &ItemVO::UnlockLevel));
  std::vector<int> described;
  for (const ICollectable* object : AllObjects()) {
    SCOPED_TRACE("Objects/GameObjects.json: " + object->Name);
    EXPECT_TRUE(ObjectList::Instance->GetDropObjectSprite(*object));
    EXPECT_EQ(SceneOf(object->DramaTag), "cell");
    EXPECT_LT(object->UnlockLevel, GameData::ESAPE_LEVEL);
    // An upgrade needs both texts, the one before and the one after, so only objects with both can
    // serve an upgrade level.
    if (!object->Description.empty() && !object->UpgradeDescription.empty())
      described.push_back(object->UnlockLevel);
  }
  for (const int level : GiftManager::Instance().canUpgradeLevels) EXPECT_THAT(described, Contains(level));
}

TEST_F(DramasTest, TheObjectsThatTheScenesLookForAreThere) {
  // One copy for the whole test, so that the iterators found in it can be compared with its end().
  const auto items = ObjectManager::ObjectListVo().Items;
  const auto named = [&](const std::string& name) { return std::ranges::find(items, name, &ItemVO::Name); };
  ASSERT_NE(named("CANDLE"), items.end()) << "the tunnel's light goes out for it";
  const auto headset = std::ranges::find(items, "item_headset", &ItemVO::AssetName);
  ASSERT_NE(headset, items.end()) << "its upgrade shows it larger";
  EXPECT_NE(headset->UpgradeDescription, "");

  ASSERT_NE(named("POSTER"), items.end());
  ASSERT_NE(named("BIG POSTER"), items.end()) << "takes the poster's place";
  const auto pictureOnTheHook = [this](int level) {
    // Set before the cell is created, because the stage picks its poster for the current level.
    GameData::CurrentLevel = level;
    const Handle<Node> cell = Instantiate("Stages/Cell");
    const std::string name = cell->Find<Image>("Poster")->GetPicture()->Name();
    cell->Destroy();
    return name;
  };
  const int bigger = named("BIG POSTER")->UnlockLevel;
  // The new poster hangs only after its level is won: if it unlocks at 30, level 30 still shows
  // the old one and 31 the new.
  EXPECT_EQ(pictureOnTheHook(bigger), "Art/objects/" + named("POSTER")->AssetName);
  EXPECT_EQ(pictureOnTheHook(bigger + 1), "Art/objects/" + named("BIG POSTER")->AssetName);
}

TEST_F(DramasTest, TheHoleInTheWallGrowsWithTheTunnel) {
  constexpr int kLevelsOfGrowth = 51;
  constexpr int kLeastStages = 5;
  std::vector<PictureRef> stages;
  for (int won = 1; won <= kLevelsOfGrowth; ++won) {
    GameData::MaxPassedLevel = won;
    ObjectManager::UpdateData(won);
    // None until the spoon has dug a little.
    const PictureRef hole = ObjectList::Instance->GetHoleSprite();
    if (!hole) {
      EXPECT_TRUE(stages.empty()) << "the hole is gone after level " << won;
    } else if (stages.empty() || stages.back() != hole) {
      stages.push_back(hole);
    }
  }
  EXPECT_GE(std::ssize(stages), kLeastStages);
  // Size is the number of pixels that are not fully transparent, so the dimensions of the image
  // file play no part.
  const auto area = [](const PictureRef& picture) {
    return std::ranges::count_if(picture->ReadPixels().pixels, [](const Rgba& pixel) { return pixel.a > 0; });
  };
  for (size_t stage = 1; stage < stages.size(); ++stage) {
    EXPECT_GT(area(stages[stage]), area(stages[stage - 1])) << stages[stage]->Name();
  }
}

}  // namespace
}  // namespace brisvane
