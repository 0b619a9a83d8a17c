/*
 * Plays the crossword by real swipes on its wheel and checks the board, the messages, the saved
 * progress and the coins. Most tests enter a small known level with Enter or EnterKnownLevel, read
 * the boxes' places from the live wheel, drag through them and compare Shown with the expected
 * letters. Solve and WinAndClaim carry a level to its win dialog and daily reward. Preferences and
 * content overrides must be set before the launch that reads them, and many checks depend on how
 * far an animation has run. Clock skips and a fixed time zone drive the daily gate.
 */
#include "crossword/guides/swipe_to_form_a_word.h"
#include "crossword/rules/cross_game_data.h"
#include "crossword/rules/level_progress_manager.h"
#include "crossword/wheel/operating_zone.h"
#include "engine/core/date_time.h"
#include "frame/dialogs/block_layer.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/host/host.h"
#include "story/guides/guide_object.h"
#include "story/preview/word_preview.h"
#include "story/rules/currency_manager.h"
#include "story/rules/extra_words_manager.h"
#include "story/rules/guide_manager.h"
#include "support/play_test.h"
#include "support/sound_recorder.h"
#include "support/time_zone.h"

namespace brisvane::CrossChallenge {
namespace {

using Manager = LevelProgressManager;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kTutorial[] = "cross_first_level";

// CAT and TEA cross; ACT is a word too.
constexpr char kLevel[] = R"({"levels": [{}, {"id": 2, "letters": "ACET", "numX": 3, "numY": 3, "answers": [
    {"posX": 0, "posY": 0, "word": "CAT", "dir": "H"}, {"posX": 2, "posY": 0, "word": "TEA", "dir": "V"}]}]})";

class CrosswordTest : public PlayTest {
 protected:
  void Enter(int order) {
    // The order is stored before the launch. Story level 25 is past the point where the home
    // button unlocks the crossword.
    options.prefs.Set("crossch_current_level", order);
    LaunchAtLevel(25);
    Open();
  }

  void EnterKnownLevel() {
    // Quits first, so the replaced chapter is read by a new launch. The chapter's first entry is
    // empty, which is why the known level is order 2. Called again within a test, this serves as a
    // restart that keeps progress.
    Quit();
    Content::Override("CrossLevels/chapter_01", kLevel);
    Enter(2);
  }

  void Open() {
    Tap("CrossChallengeButton");
    WaitForScene("CrossChallenge");
    Wait(0.7);
  }

  static OperatingZone& Wheel() { return *Stage::Root().Find<OperatingZone>("Wheel"); }

  // The hand that swipes CAT on the wheel.
  static SwipeToFormAWordContext HandForCat() {
    SwipeToFormAWordContext context;
    context.word = "CAT";
    context.GetLetterBoxesWithWord = [](const std::string& word) {
      // Looks the wheel up at the time of the call, so the context holds no reference to a wheel
      // that may be gone.
      return Wheel().GetLetterBoxesWithWord(word);
    };
    return context;
  }

  // Gives one screen position for each letter, in the order of the word, as the boxes stand now.
  // Places kept from before a shuffle no longer match their letters.
  static std::vector<Vec2> PlacesOf(std::string_view word) {
    std::vector<Vec2> places;
    for (const auto& box : Wheel().GetLetterBoxesWithWord(word)) places.push_back(PixelOf(box));
    return places;
  }

  // Where the boxes stand on the wheel, and how large they are.
  static std::set<std::tuple<long, long, float>> Slots() {
    // A set ignores which letter stands where, so a shuffle must leave it equal. Rounding to whole
    // units absorbs small float differences.
    std::set<std::tuple<long, long, float>> slots;
    for (const auto& box : Wheel().GetLetterBoxesWithWord("ACET")) {
      const Node& node = box->GetNode();
      slots.emplace(std::lround(node.Position().x), std::lround(node.Position().y), node.Scale().x);
    }
    return slots;
  }

  void Swipe(std::string_view word) { Drag(PlacesOf(word)); }

  // At each shape of screen, the node lies wholly above the grid's page.
  void ExpectClearOfTheGrid(std::string_view path) {
    // The window's size is kept and put back at the end, since the test goes on swiping in the
    // same window.
    const Vec2 size = Screen::WindowSize();
    for (const Vec2 shape : {Vec2(411, 960), Vec2(540, 960), Vec2(720, 960)}) {
      Screen::Resize(shape);
      // The layout needs some frames to follow the new size before positions are read.
      Wait(0.1);
      EXPECT_LE(Sight().Find(path)->pixels.max.y, Sight().Find("Page")->pixels.min.y)
          << path << " " << shape.x;
    }
    Screen::Resize(size);
  }

  // At each shape of screen, the node lies wholly between the top bar and the grid's page.
  void ExpectBetweenTheBarAndTheGrid(std::string_view path) {
    const Vec2 size = Screen::WindowSize();
    for (const Vec2 shape : {Vec2(411, 960), Vec2(540, 960), Vec2(720, 960)}) {
      Screen::Resize(shape);
      Wait(0.1);
      const Rect node = Sight().Find(path)->pixels;
      for (const char* bar : {"Hud/PauseButton", "Hud/Title", "Hud/ShopButton"})
        EXPECT_GE(node.min.y, Sight().Find(bar)->pixels.max.y) << path << " under " << bar << " " << shape.x;
    }
    Screen::Resize(size);
    ExpectClearOfTheGrid(path);
  }

  void Solve() {
    for (const std::string& word : BoardState()["answers"].AsStrings()) {
      // Skips answers that are already complete, because swiping one again would bring up the
      // "found already" message.
      if (AreAllShown(Manager::GetProgressInfo()->GetAnswer(word))) continue;
      Swipe(word);
    }
    WaitForDialog("CrossChallengeWinDialog");
  }

  // Solves today's level, and gives what the streak paid.
  int WinAndClaim() {
    // Read before solving, so the difference covers whatever is paid from the first swipe to three
    // seconds after the claim.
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

  // The colour of the last verdict, which stays on the trail as it fades.
  static Color Trail() { return Stage::Root().Find<Line>("Trail")->GetColor().WithAlpha(1); }

  // The faces of a wrong word's boxes shake together for a moment; the boxes stay put.
  void ExpectShakenAlone(std::string_view word) {
    // Must be called right after the swipe, while the shake is running. A set holding just true
    // means that all the faces are turned; after 0.3 s more it must hold just false.
    const auto still = Slots();
    const auto faces = [word] {
      std::set<bool> turned;
      for (const auto& box : Wheel().GetLetterBoxesWithWord(word))
        turned.insert(box->GetNode().Find("Face")->Rotation() != 0);
      return turned;
    };
    Wait(0.1);
    EXPECT_EQ(faces(), std::set{true});
    EXPECT_EQ(Slots(), still);
    Wait(0.3);
    EXPECT_EQ(faces(), std::set{false});
  }

  // The record that a win leaves behind can be asked for too.
  static std::string Shown(const ProgressRef& record = Manager::GetProgressInfo()) {
    std::string letters;
    for (const EntryRef& entry : record->AllEntries())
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
  ExpectBetweenTheBarAndTheGrid("SimpleGuideDialog/Panel");
  // Two letters make no answer, so the hand goes away for the swipe and then comes back.
  Swipe(word.substr(0, 2));
  EXPECT_FALSE(Sees("Guides/Hand"));
  WaitToSee("Guides/Hand");
  // Touching a single box also sends the hand away, and it is still away 1.5 s later.
  game->Tap(PlacesOf(word.substr(0, 1))[0]);
  Wait(1.5);
  EXPECT_FALSE(Sees("Guides/Hand"));

  Wait(2);
  Swipe(word);
  EXPECT_FALSE(IsOpen("SimpleGuideDialog") || Sees("Guides/Hand"));
  Wait(1.2);
  // The tutorial ends with its first answer; this finds whatever answers are left.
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
  EXPECT_FALSE(IsOpen("SimpleGuideDialog"));
  // Entering at level 2 marks the tutorial as completed, although it was never played.
  EXPECT_TRUE(GuideManager::Get<GuideObject>(kTutorial)->IsCompleted());
  // Four boxes stand a quarter turn apart, 214 units from the centre, at 0.9 of full size.
  const std::set<std::tuple<long, long, float>> slots{
      {0, 214, 0.9f}, {-214, 0, 0.9f}, {0, -214, 0.9f}, {214, 0, 0.9f}};
  EXPECT_EQ(Slots(), slots);

  engine::SoundRecorder sounds;
  std::vector<Vec2> path = PlacesOf("CAE");
  // Goes from E back to A and then on to T. Stepping back takes the E off again, so C, A, E, A, T
  // is read as CAT.
  path.insert(path.end(), {path[1], PlacesOf("T")[0]});
  Drag(path);
  EXPECT_THAT(sounds.Take(), Contains("Sound/LinkBack2"));
  EXPECT_EQ(Trail(), Color::FromHex("#3befff"));
  // The story's words of the same level number are no concern of the crossword's. The next press cuts the
  // bubble's pop short.
  ExtraWordsManager::AddExtraWord("ACT", 2);
  Swipe("ACT");
  Wait(1);
  EXPECT_EQ(Shown(), "CAT..");
  Shot("crossword_play");

  EXPECT_EQ(Trail(), Color::FromHex("#ffe904"));
  const struct {
    const char* word;
    const char* message;
    const char* trail;
  } verdicts[] = {{"CAT", "found this word already", "#ffe904"},
                  {"ACT", "already discovered", "#ffe904"},
                  {"TCEA", "required word length", "#ed6363"}};
  for (const auto& [word, message, trail] : verdicts) {
    Swipe(word);
    EXPECT_EQ(Trail(), Color::FromHex(trail)) << word;
    if (word == std::string_view("TCEA")) ExpectShakenAlone(word);
    WaitUntil([message] { return SeesText(message); }, message);
    if (word == std::string_view("CAT")) {
      Wait(0.3);
      Shot("crossword_toast");
      ExpectBetweenTheBarAndTheGrid("Toast/Panel");
    }
    // Swiped while the message is still up, so it must not count. TEA would complete the level,
    // yet the board still reads "CAT.." at the end.
    Swipe("TEA");
    WaitForNoDialog();
  }
  Swipe("TCE");
  EXPECT_FALSE(IsOpen("Toast"));

  const auto before = PlacesOf("CATE");
  // A shuffle can land on the same order by chance, so up to five are tried until the places
  // differ.
  for (int i = 0; i < 5 && PlacesOf("CATE") == before; ++i) {
    Tap("ShuffleButton");
    Wait(0.5);
  }
  EXPECT_NE(PlacesOf("CATE"), before);
  EXPECT_EQ(Slots(), slots);
  EnterKnownLevel();
  EXPECT_EQ(Shown(), "CAT..");
  // ACT was swiped more than once but is stored a single time, and the story's list has not leaked
  // in.
  EXPECT_THAT(*Manager::GetProgressInfo()->extraWords, testing::ElementsAre("ACT"));
}

TEST_F(CrosswordTest, LeavingDuringARevealKeepsTheAnswerAndQuittingDuringTheLastWinsOnTheNextVisit) {
  EnterKnownLevel();
  Swipe("CAT");
  // Leaves straight after the swipe, with the reveal still running. The answer must already be
  // recorded by then.
  Tap("PauseButton");
  WaitForScene("Home");
  Open();
  EXPECT_EQ(Shown(), "CAT..");
  Swipe("TEA");
  // TEA completes the level, but the game quits before the win dialog. The next entry has to
  // notice the finished board and show the win.
  EnterKnownLevel();
  WaitForDialog("CrossChallengeWinDialog");
  EXPECT_EQ(Manager::maxPassedLevel, 2);
}

TEST_F(CrosswordTest, AnAnswerFoundAgainFlashesWithoutCuttingShortTheRevealOfANewOne) {
  EnterKnownLevel();
  Swipe("CAT");
  Wait(1);
  Swipe("TEA");
  // CAT is swiped while TEA is still being revealed. Its flash must not stop that reveal, or the
  // win dialog would never come.
  Swipe("CAT");
  WaitForDialog("CrossChallengeWinDialog");
  EXPECT_EQ(Manager::maxPassedLevel, 2);
}

TEST_F(CrosswordTest, AStraightSwipeOnTheFullestWheelMissesTheBoxesBetween) {
  Enter(365);
  const std::vector<Node*> boxes = Stage::Root().Find("Wheel/Center")->Children();
  game->Press(PixelOf(boxes[1]));
  // Twenty small moves stand for a straight finger path. The preview must hold two letters, the
  // start and the end, with nothing picked up on the way.
  for (float step = 1; step <= 20; ++step)
    game->Move(glm::mix(PixelOf(boxes[1]), PixelOf(boxes[3]), step / 20));
  EXPECT_EQ(WordPreview::instance->GetText().size(), 2u);
  game->Release();
  WaitForNoDialog();
  const auto answers = BoardState()["answers"].AsStrings();
  // Every other answer is solved, which leaves the second one open to be traced for the screenshot
  // without lifting the finger.
  for (size_t i = 0; i < answers.size(); i += 2) Swipe(answers[i]);
  Wait(2);
  const auto places = PlacesOf(answers[1]);
  game->Press(places[0]);
  for (const Vec2 place : places) game->Move(place);
  Shot("crossword_last_level");
}

TEST_F(CrosswordTest, TheGateOpensAtLocalMidnight) {
  // The reward's panel holds the countdown between its last day and its buttons, and closes up without it.
  const auto band = [] {
    // Turns pixels into canvas units, so the limit of 60 does not depend on the window's size.
    const float unitsPerPixel = Screen::CanvasSize().x / Screen::WindowSize().x;
    return (Sight().Find("ContinueButton")->pixels.min.y - Sight().Find("Day7")->pixels.max.y) *
           unitsPerPixel;
  };
  constexpr float kClosedUp = 60;
  const TimeZone zone(TimeZone::kCentralEurope);
  // Local time is two minutes before midnight, so the countdown reads 00:01 and some seconds once
  // the level has been won.
  options.time = DateTime(2026, 12, 31, 23, 58).LocalToUnix();
  Enter(2);
  EXPECT_EQ(WinAndClaim(), 60);
  GoHome();
  const int coins = CurrencyManager::DiamondCount();
  // Opening the crossword again on the same day shows the reward dialog but must not pay a second
  // time.
  Tap("CrossChallengeButton");
  Wait(1);
  EXPECT_EQ(CurrencyManager::DiamondCount(), coins);
  EXPECT_THAT(TextOf("Countdown/Label"), testing::StartsWith("00:01:"));
  EXPECT_GT(band(), kClosedUp);
  Shot("crossword_countdown");
  Tap("CrossChallengeRewardDialog/ShopButton");
  WaitForDialog("ShopDialog");
  Back();
  WaitUntil([] { return !IsOpen("ShopDialog"); }, "the shop to close");
  // Two minutes are enough to pass midnight, since part of the wait has already been played. The
  // countdown goes and the button offers the next level.
  game->SkipClock(120);
  Wait(0.1);
  EXPECT_EQ(TextOf("ContinueButton/Label"), "Play");
  EXPECT_FALSE(Sees("Countdown/Label"));
  EXPECT_LE(band(), kClosedUp);
  Tap("ContinueButton");
  WaitForScene("CrossChallenge");
  Wait(0.7);
  // The new local day continues the streak, so it pays 70 after yesterday's 60.
  EXPECT_EQ(WinAndClaim(), 70);
}

TEST_F(CrosswordTest, TheStreakRisesForSevenDaysAndStartsOverAfterThemOrAfterAGap) {
  Enter(2);
  std::vector<int> paid;
  std::vector<std::string> lastDay;
  // Each number is the days skipped after a claim, and 0 ends the loop. Seven claims rise from 60
  // to 300, the eighth starts over at 60 and the ninth pays 70. The two-day gap after it breaks
  // the streak, so the tenth pays 60.
  for (const int daysAway : {1, 1, 1, 1, 1, 1, 1, 1, 2, 0}) {
    paid.push_back(WinAndClaim());
    lastDay.push_back(TextOf("Day7/Amount"));
    if (paid.size() == 4) Shot("crossword_streak");
    if (daysAway == 0) break;
    game->SkipClock(daysAway * kDay);
    Tap("ContinueButton");
    WaitForScene("CrossChallenge");
    Wait(0.7);
  }
  EXPECT_THAT(paid, ElementsAre(60, 70, 80, 100, 140, 180, 300, 60, 70, 60));
  // The seventh day's amount stays hidden in nine of the ten claims and is shown as 300 on the
  // seventh.
  EXPECT_EQ(std::ranges::count(lastDay, "???"), 9);
  EXPECT_EQ(lastDay[6], "300");
}

TEST_F(CrosswordTest, LeavingTheRewardAtOncePaysItOnce) {
  Enter(2);
  const int before = CurrencyManager::DiamondCount();
  Solve();
  Tap("CrossChallengeWinDialog/ContinueButton");
  // Leaves at once, before the reward has had its usual three seconds. The 60 coins must arrive
  // exactly once all the same.
  Back();
  WaitForScene("Home");
  Wait(3);
  EXPECT_EQ(CurrencyManager::DiamondCount(), before + 60);
  EXPECT_FALSE(CrossGameData::ContinueToPlay());
}

TEST_F(CrosswordTest, HintsAreSoldToTheLastCoinAndTheLastOneWinsOnce) {
  EnterKnownLevel();
  // Sets the balance to exactly 120. At 60 a hint, two are sold down to zero, and the third tap
  // opens the shortage dialog without showing a letter.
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
  // The taps follow the swipe of TEA without a pause, so hints and reveal overlap. There must be
  // one win dialog, and the level must advance by one, to 3.
  for (int hint = 0; hint < 3; ++hint) game->Tap("HintButton");
  Wait(3);
  EXPECT_THAT(OpenDialogs(), ElementsAre("CrossChallengeWinDialog"));
  // The last hint lets the grid fall away, though the swiped answer turned its cells later.
  for (const Node* cell : Stage::Root().Find("Grid")->Children()) EXPECT_EQ(cell->Alpha(), 0);
  EXPECT_EQ(Manager::currentLevel, 3);
}

TEST_F(CrosswordTest, TheHomeButtonOpensTheCrosswordOnceLevelTwentyIsWon) {
  // The number is the level being played, so 20 is still locked and 21 means that level 20 has
  // been won.
  for (const int level : {20, 21}) {
    LaunchAtLevel(level);
    Tap("CrossChallengeButton");
    Wait(1);
    EXPECT_EQ(SeesText("Complete level 20 to unlock"), level == 20);
    EXPECT_EQ(Stage::SceneName(), level == 20 ? "Home" : "CrossChallenge");
  }
}

TEST_F(CrosswordTest, HintsGoThroughTheAnswersInTurnAndTheLastLetsTheGridFallAway) {
  EnterKnownLevel();
  CurrencyManager::AddDiamond(300);
  // Held from the start, because after the win the manager no longer gives this level's record.
  const ProgressRef record = Manager::GetProgressInfo();
  // Hints finish CAT before they begin TEA. The shared T is already shown by then, so five hints
  // fill the board, and the 300 coins added above pay for them at 60 each.
  for (const char* shown : {"C....", "CA...", "CAT..", "CATE.", "CATEA"}) {
    Tap("HintButton");
    EXPECT_EQ(Shown(record), shown);
  }
  const std::vector<Node*> cells = Stage::Root().Find("Grid")->Children();
  // After 0.9 s the first cell is still opaque, and a second later the whole grid has faded.
  Wait(0.9);
  EXPECT_EQ(cells.front()->Alpha(), 1);
  Wait(1);
  for (const Node* cell : cells) EXPECT_EQ(cell->Alpha(), 0);
  EXPECT_TRUE(IsOpen("CrossChallengeWinDialog"));
}

TEST_F(CrosswordTest, TheLevelReportsItsEntryHintsShuffleAndFinish) {
  ConfigureHost(R"({"userBehaviorLog": true})");
  EnterKnownLevel();
  Tap("HintButton");
  // The player can pay for one hint but not for two. The first sends the sold hint's event, and
  // the second sends "lack" and opens a dialog that Back has to close.
  Tap("HintButton");
  Back();
  WaitForNoDialog();
  Tap("ShuffleButton");
  Wait(0.5);
  Swipe("TCE");
  Wait(0.5);
  EXPECT_EQ(WinAndClaim(), 60);
  Tap("ContinueButton");
  WaitForScene("Synopsis");

  std::vector<std::string> calls;
  for (const Json& call : Host::TakeCalls()) calls.push_back(call.Dump());
  for (const char* call :
       {R"(["sendEvents","cross","click","25@60@2"])", R"(["sendEvents","cross","enter","C0002_0002"])",
        R"(["sendEvents","cross","hint","2"])", R"(["sendEvents","cross","hint","lack"])",
        R"(["sendEvents","cross","shuffle",""])",
        R"(["sendRealTimeEvents","Level_finish_challenge","C0002_0002","1@1@25@0"])",
        R"(["sendEvents","cross","continue","25@60@3"])"}) {
    EXPECT_THAT(calls, Contains(call));
  }
  // The refused hint is counted as the one before it.
  EXPECT_EQ(
      std::ranges::count_if(calls, [](const auto& call) { return call.find("Play_hint_1") != call.npos; }),
      2);
}

// A phone often sends a quick flick's last move and its lift in one frame.
TEST_F(CrosswordTest, AFlickLiftedOnItsLastBoxKeepsThatLetter) {
  EnterKnownLevel();
  const std::vector<Vec2> cat = PlacesOf("CAT");
  game->Press(cat[0]);
  game->Move(cat[1]);
  // Calls Input directly, so no frame runs between the last move and the lift. The single Frame
  // below has to handle both and still collect the T.
  Input::Move(cat[2]);
  Input::Release();
  game->Frame();
  Wait(1);
  EXPECT_EQ(Shown(), "CAT..");
}

TEST_F(CrosswordTest, ALoneLetterShowsOnceAndNoWordIsTakenDuringADialogOrAShuffle) {
  EnterKnownLevel();
  const auto bubbleShowsFor = [&](std::string_view letter) {
    game->Press(PlacesOf(letter)[0]);
    Wait(0.1);
    const bool shown = WordPreview::instance->GetNode().Alpha() > 0;
    game->Release();
    Wait(1);
    return shown;
  };
  EXPECT_TRUE(bubbleShowsFor("C"));
  // The same letter pressed again shows no bubble, while a different letter does.
  EXPECT_FALSE(bubbleShowsFor("C"));
  EXPECT_TRUE(bubbleShowsFor("A"));

  const std::vector<Vec2> cat = PlacesOf("CAT");
  game->Press(cat[0]);
  game->Move(cat[1]);
  EXPECT_EQ(Trail(), Color::FromHex("#898989"));
  // The dialog opens in the middle of the swipe. The T and the lift that follow must not complete
  // CAT beneath it.
  DialogManager::ShowDialog(DialogType::NoEnoughCoinDialog, DialogContext("cross"));
  game->Move(cat[2]);
  game->Release();
  Back();
  WaitForNoDialog();
  Wait(1);
  EXPECT_EQ(Shown(), ".....");

  // Repeats the tap until a shuffle is really running, because the swipe below must fall inside
  // it.
  for (int i = 0; i < 5 && !Wheel().Recognizer().IsShuffling; ++i) {
    Wait(0.5);
    Tap("ShuffleButton");
  }
  Swipe("CAT");
  Wait(1);
  EXPECT_EQ(Shown(), ".....");
  // The same swipe is accepted once the shuffle is over, so the refusal above was due to the
  // shuffle alone.
  Swipe("CAT");
  Wait(1);
  EXPECT_EQ(Shown(), "CAT..");
}

TEST_F(CrosswordTest, ARestartInTheTutorialGoesOnWithoutItsMessageUntilAnAnswerIsFound) {
  Enter(1);
  WaitForDialog("SimpleGuideDialog");
  // Quits with the message on screen. The next launch must not show it again or leave the blocking
  // layer taking taps, yet the tutorial stays incomplete until an answer is found.
  Quit();
  Enter(1);
  Wait(1.5);
  EXPECT_FALSE(IsOpen("SimpleGuideDialog") || Sees("Guides/Hand") ||
               BlockLayer::Instance->GetNode().TakesTaps());
  EXPECT_FALSE(GuideManager::Get<GuideObject>(kTutorial)->IsCompleted());
  Swipe(BoardState()["answer"].AsString());
  EXPECT_TRUE(GuideManager::Get<GuideObject>(kTutorial)->IsCompleted());
}

TEST_F(CrosswordTest, TheHandRunsTwiceByDefaultAndGoesOnWhenAskedForTheSameWord) {
  EnterKnownLevel();
  SwipeToFormAWordContext context = HandForCat();
  // The hand starts without delay, and the number of loops is left at its default, which the test
  // finds to be two.
  context.delay = 0;
  GuideController::Instance->Show(GuideType::SwipeToFormAWord, context);
  const Handle<Node> content = Stage::Root().Find("Guides/Content");
  int runs = 0;
  bool wasShown = false;
  for (int frame = 0; content->IsActive() && frame < 10 * 60; ++frame, game->Frame()) {
    const bool shown = Sees("Guides/Hand");
    // Counts the moments when the hand appears, not the frames in which it is seen. The loop is
    // limited to 600 frames in case the guide never ends.
    runs += shown && !wasShown;
    // Asks for the same word during the first run. The total must stay at two, so the request
    // neither restarts the guide nor adds runs.
    if (shown && !wasShown && runs == 1)
      GuideController::Instance->Show(GuideType::SwipeToFormAWord, context);
    wasShown = shown;
  }
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(content->IsActive());
}

TEST_F(CrosswordTest, AHandShownAgainStartsOnTheTimerOfItsFormerShowing) {
  EnterKnownLevel();
  SwipeToFormAWordContext context = HandForCat();
  context.loops = 0;
  GuideController::Instance->Show(GuideType::SwipeToFormAWord, context);
  Wait(0.5);
  GuideController::Instance->Done(GuideType::SwipeToFormAWord);
  Wait(0.1);
  GuideController::Instance->Show(GuideType::SwipeToFormAWord, context);
  // About one second has passed since the first showing and 0.4 s since the second. A new timer of
  // 0.75 s would not have fired yet, so the visible hand comes from the first.
  Wait(0.4);
  EXPECT_TRUE(Sees("Guides/Hand")) << "the first timer, at 0.75 s, started the hand";
}

}  // namespace
}  // namespace brisvane::CrossChallenge
