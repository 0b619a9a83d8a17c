#include "crossword/rules/cross_game_data.h"
#include "crossword/rules/level_progress_manager.h"
#include "crossword/wheel/operating_zone.h"
#include "engine/core/date_time.h"
#include "story/preview/word_preview.h"
#include "story/rules/currency_manager.h"
#include "support/play_test.h"
#include "support/time_zone.h"

namespace brisvane::CrossChallenge {
namespace {

using Manager = LevelProgressManager;

// CAT and TEA cross; ACT is a word too.
constexpr char kLevel[] = R"({"levels": [{}, {"id": 2, "letters": "ACET", "numX": 3, "numY": 3, "answers": [
    {"posX": 0, "posY": 0, "word": "CAT", "dir": "H"}, {"posX": 2, "posY": 0, "word": "TEA", "dir": "V"}]}]})";

class CrosswordTest : public PlayTest {
 protected:
  void Enter(int order) {
    options.prefs.Set("crossch_current_level", order);
    LaunchAtLevel(25);
    Open();
  }

  void EnterKnownLevel() {
    Quit();
    Content::Override("CrossLevels/chapter_01", kLevel);
    Enter(2);
  }

  void Open() {
    Tap("CrossChallengeButton");
    WaitForScene("CrossChallenge");
    Wait(0.7);
  }

  static std::vector<Vec2> PlacesOf(std::string_view word) {
    std::vector<Vec2> places;
    for (const auto& box : Stage::Root().Find<OperatingZone>("Wheel")->GetLetterBoxesWithWord(word))
      places.push_back(PixelOf(box));
    return places;
  }

  void Swipe(std::string_view word) { Drag(PlacesOf(word)); }

  void Solve() {
    for (const std::string& word : BoardState()["answers"].AsStrings()) {
      if (AreAllShown(Manager::GetProgressInfo()->GetAnswer(word))) continue;
      Swipe(word);
    }
    WaitForDialog("CrossChallengeWinDialog");
  }

  // Solves today's level, and gives what the streak paid.
  int WinAndClaim() {
    const int before = CurrencyManager::DiamondCount();
    Solve();
    Tap("CrossChallengeWinDialog/ContinueButton");
    Wait(3);
    return CurrencyManager::DiamondCount() - before;
  }

  void GoHome() {
    Tap("HomeButton");
    WaitForScene("Home");
  }

  static std::string Shown() {
    std::string letters;
    for (const EntryRef& entry : Manager::GetProgressInfo()->AllEntries())
      letters += entry->IsShown ? static_cast<char>(entry->LetterChar) : '.';
    return letters;
  }
};

TEST_F(CrosswordTest, TheTutorialShowsTheSwipeUntilAnAnswerIsFound) {
  Enter(1);
  const std::string word = BoardState()["answer"].AsString();
  EXPECT_TRUE(SeesText("Swipe the word  " + word + "."));
  WaitToSee("Hand");
  Wait(0.8);
  Shot("crossword_tutorial");
  Swipe(word.substr(0, 2));
  EXPECT_FALSE(Sees("Guides/Hand"));
  WaitToSee("Guides/Hand");

  Wait(2);
  Swipe(word);
  EXPECT_FALSE(IsOpen("SimpleGuideDialog") || Sees("Guides/Hand"));
  Wait(1.2);
  Solve();
  Wait(1);
  Shot("crossword_win");
  EXPECT_EQ(Manager::currentLevel, 2);
  Back();
  WaitForScene("Home");
  EXPECT_TRUE(CrossGameData::ContinueToPlay());
}

TEST_F(CrosswordTest, EachKindOfWordGetsItsAnswerAndARestartKeepsThem) {
  EnterKnownLevel();
  std::vector<Vec2> path = PlacesOf("CAE");
  path.insert(path.end(), {path[1], PlacesOf("T")[0]});
  Drag(path);
  // The next press cuts the bubble's pop short.
  Swipe("ACT");
  Wait(1);
  EXPECT_EQ(Shown(), "CAT..");

  for (const auto& [word, message] : {std::pair("CAT", "found this word already"),
                                      {"ACT", "already discovered"},
                                      {"TCEA", "required word length"}}) {
    Swipe(word);
    WaitUntil([message = message] { return SeesText(message); }, message);
    Swipe("TEA");
    WaitForNoDialog();
  }
  Swipe("TCE");
  EXPECT_FALSE(IsOpen("Toast"));

  const auto before = PlacesOf("CATE");
  for (int i = 0; i < 5 && PlacesOf("CATE") == before; ++i) {
    Tap("ShuffleButton");
    Wait(0.5);
  }
  EXPECT_NE(PlacesOf("CATE"), before);
  EnterKnownLevel();
  EXPECT_EQ(Shown(), "CAT..");
  EXPECT_THAT(*Manager::GetProgressInfo()->extraWords, testing::ElementsAre("ACT"));
}

TEST_F(CrosswordTest, QuittingDuringTheLastRevealWinsOnTheNextVisit) {
  EnterKnownLevel();
  Swipe("CAT");
  Swipe("TEA");
  EnterKnownLevel();
  WaitForDialog("CrossChallengeWinDialog");
  EXPECT_EQ(Manager::maxPassedLevel, 2);
}

TEST_F(CrosswordTest, AStraightSwipeOnTheFullestWheelMissesTheBoxesBetween) {
  Enter(365);
  const std::vector<Node*> boxes = Stage::Root().Find("Wheel/Center")->Children();
  game->Press(PixelOf(boxes[1]));
  for (float step = 1; step <= 20; ++step)
    game->Move(glm::mix(PixelOf(boxes[1]), PixelOf(boxes[3]), step / 20));
  EXPECT_EQ(WordPreview::instance->GetText().size(), 2u);
  game->Release();
  WaitForNoDialog();
  const auto answers = BoardState()["answers"].AsStrings();
  for (size_t i = 0; i < answers.size(); i += 2) Swipe(answers[i]);
  Wait(2);
  const auto places = PlacesOf(answers[1]);
  game->Press(places[0]);
  for (const Vec2 place : places) game->Move(place);
  Shot("crossword_last_level");
}

TEST_F(CrosswordTest, TheGateOpensAtLocalMidnight) {
  const TimeZone zone(TimeZone::kCentralEurope);
  options.time = DateTime(2026, 12, 31, 23, 58).LocalToUnix();
  Enter(2);
  EXPECT_EQ(WinAndClaim(), 60);
  GoHome();
  Tap("CrossChallengeButton");
  Wait(1);
  EXPECT_THAT(TextOf("Countdown/Label"), testing::StartsWith("00:01:"));
  game->SkipClock(120);
  Wait(0.1);
  EXPECT_EQ(TextOf("ContinueButton/Label"), "Play");
  Tap("ContinueButton");
  WaitForScene("CrossChallenge");
}

TEST_F(CrosswordTest, TheStreakRisesForSevenDaysAndStartsOverAfterThemOrAfterAGap) {
  Enter(2);
  std::vector<int> paid;
  for (const int daysAway : {1, 1, 1, 1, 1, 1, 1, 1, 2, 0}) {
    paid.push_back(WinAndClaim());
    if (paid.size() == 4) Shot("crossword_streak");
    if (daysAway == 0) break;
    game->SkipClock(daysAway * kDay);
    Tap("ContinueButton");
    WaitForScene("CrossChallenge");
    Wait(0.7);
  }
  EXPECT_THAT(paid, testing::ElementsAre(60, 70, 80, 100, 140, 180, 300, 60, 70, 60));
}

TEST_F(CrosswordTest, LeavingTheRewardAtOncePaysItOnce) {
  Enter(2);
  const int before = CurrencyManager::DiamondCount();
  Solve();
  Tap("CrossChallengeWinDialog/ContinueButton");
  Back();
  WaitForScene("Home");
  Wait(3);
  EXPECT_EQ(CurrencyManager::DiamondCount(), before + 60);
  EXPECT_FALSE(CrossGameData::ContinueToPlay());
}

TEST_F(CrosswordTest, HintsAreSoldToTheLastCoinAndTheLastOneWinsOnce) {
  EnterKnownLevel();
  CurrencyManager::AddDiamond(120 - CurrencyManager::DiamondCount());
  for (const char* shown : {"C....", "CA...", "CA..."}) {
    Tap("HintButton");
    EXPECT_EQ(Shown(), shown);
  }
  EXPECT_EQ(CurrencyManager::DiamondCount(), 0);
  EXPECT_TRUE(IsOpen("NoEnoughCoinDialog"));
  Back();
  Wait(0.5);

  CurrencyManager::AddDiamond(180);
  game->State();
  Swipe("TEA");
  for (int hint = 0; hint < 3; ++hint) game->Tap("HintButton");
  Wait(3);
  EXPECT_THAT(OpenDialogs(), testing::ElementsAre("CrossChallengeWinDialog"));
  EXPECT_EQ(Manager::currentLevel, 3);
}

}  // namespace
}  // namespace brisvane::CrossChallenge
