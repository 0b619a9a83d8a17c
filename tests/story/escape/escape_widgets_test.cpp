/*
 * Checks the progress text, the hole, the poster and the spider of the escape stage in a game
 * launched at level 1. The tests write the shared static state first, such as the passed level or
 * the tunnel's inches, and then create or query a widget, because the widget's answer depends on
 * what that state holds at that moment.
 */
#include "frame/reg.h"
#include "frame/storage/cplayer_prefs.h"
#include "frame/storage/pref_keys.h"
#include "home/rules/object_manager.h"
#include "story/escape/game_progress.h"
#include "story/escape/object_list.h"
#include "story/rules/game_data.h"
#include "support/play_test.h"

namespace brisvane {
namespace {

class EscapeWidgetsTest : public PlayTest {
 protected:
  EscapeWidgetsTest() { LaunchAtLevel(1); }

  static void Pass(int level) {
    GameData::MaxPassedLevel = level;
    ObjectManager::UpdateData(level);
  }
};

TEST_F(EscapeWidgetsTest, TheTunnelIsToldInTheUnitOfItsLevelWithTiesToEven) {
  GameProgress& progress = *Instantiate<GameProgress>("Stages/Parts/Progress");
  // The unit turns from inches to feet at level 42 and to yards at 167. 100 / 12 = 8.33 gives 8
  // and 100 / 36 = 2.78 gives 3, while the ties 30 / 12 = 2.5 and 42 / 12 = 3.5 go to the even 2
  // and 4.
  const std::tuple<int, int, const char*> rows[] = {{41, 100, "100</color> inch"},
                                                    {42, 100, "8</color> feet"},
                                                    {100, 30, "2</color> feet"},
                                                    {166, 42, "4</color> feet"},
                                                    {167, 100, "3</color> yard"}};
  for (const auto& [level, inches, told] : rows) {
    // Each row expects its own inches alone, so the total of the row before has to be gone by
    // here.
    Pass(0);
    ObjectManager::AddTunnelProgress(inches);
    GameData::MaxPassedLevel = level;
    progress.SetData(nullptr, level);
    EXPECT_EQ(progress.overallProgressStr, fmt::format("Overall progress: <color=#fdd906>{}.", told));
  }
  EXPECT_EQ(progress.todayProgressStr, "Today's progress: <color=#3befff>1</color> inch.");

  // Level 20 is still within the boost and 21 is past it; the amount stays 1.5 and only the label
  // goes.
  CPlayerPrefs::SetInt(PrefKeys::BOOST_UNTIL_DAY, 20);
  progress.SetData(ObjectManager::GetToolVoById(2), 20);
  EXPECT_EQ(progress.todayProgressStr, "Today's progress: <color=#3befff>1.5 (Boosting)</color> inch.");
  progress.SetData(ObjectManager::GetToolVoById(2), 21);
  EXPECT_EQ(progress.todayProgressStr, "Today's progress: <color=#3befff>1.5</color> inch.");
}

TEST_F(EscapeWidgetsTest, TheHoleGrowsOnceDiggingHasBegun) {
  // At launch no level has been dug yet, so there is no sprite and the result is null.
  EXPECT_FALSE(ObjectList::Instance->GetHoleSprite());
  // Levels 2 and 9 share a stage and 10 opens the next, which pins the edge between them.
  for (const auto& [level, stage] : {std::pair{2, 1}, {9, 1}, {10, 2}, {49, 9}, {600, 10}}) {
    Pass(level);
    EXPECT_EQ(ObjectList::Instance->GetHoleSprite()->Name(), fmt::format("Art/objects/hole_{}", stage));
  }
}

TEST_F(EscapeWidgetsTest, TheBigPosterGoesUpAfterItsLevel) {
  for (const auto& [level, picture] :
       {std::pair{194, "Art/objects/item_poster"}, {195, "Art/objects/item_big_poster"}}) {
    GameData::CurrentLevel = level;
    EXPECT_EQ(Instantiate("Stages/Cell")->Find<Image>("Poster")->GetPicture()->Name(), picture);
  }
}

TEST_F(EscapeWidgetsTest, TheSpiderLeavesInTwoTapsAndIsBackForTheNextLevel) {
  const Handle<Node> web = Instantiate("Stages/Cobweb");
  web->SetLayer("Loading");
  const auto isAt = [&](const char* point) {
    return glm::distance(web->Find("Spider")->Position(), web->Find(point)->Position()) < 1;
  };
  Tap("Cobweb/Spider");
  Wait(1);
  // This tap, a second after the first, must not count as the second step: the spider is still
  // found at MoveTo and not at MoveOver.
  game->Tap("Cobweb/Spider");
  Wait(1.1);
  EXPECT_TRUE(isAt("MoveTo"));
  EXPECT_FALSE(web->Find("SpiderLine")->IsActive());
  Tap("Cobweb/Spider");
  Wait(2.1);
  EXPECT_TRUE(isAt("MoveOver"));

  // The same web hears the event and resets itself; it is not created again.
  Reg::EventDispatcher.DispatchEvent(AppEventType::NextLevelClick);
  Wait(0.1);
  EXPECT_TRUE(isAt("MoveFrom"));
  EXPECT_TRUE(web->Find("SpiderLine")->IsActive());
}

}  // namespace
}  // namespace brisvane
