/*
 * Plays the wheel match through the user interface and checks coins, turns, dialogs, sounds and
 * saved results. The fixture sets a known purse, enters a match and waits for the player's turn,
 * and the tests go on from there with taps and the back key. Tests that need a certain phrase,
 * robot or price override the content before the match starts. Coin checks add up the fee, the
 * purchases, the pot and the stage reward from the purse set at the start. The last test replaces
 * planned taps with seeded random ones.
 */
#include "driver/game_state.h"
#include "engine/net/network.h"
#include "engine/storage/preferences.h"
#include "frame/scenes/scene_navigator.h"
#include "home/notices/tip_controller.h"
#include "liveops/rules/activity_helper.h"
#include "story/rules/currency_manager.h"
#include "support/play_test.h"
#include "support/sound_recorder.h"
#include "wheel/match/wheel_game_controller.h"
#include "wheel/rules/wheel_manager.h"

namespace brisvane::Wheel {
namespace {

class WheelPlay : public PlayTest {
 protected:
  static constexpr int kFirstLevel = 27;
  static constexpr int kPurse = 500;
  // Coins for the first stage of the mission. One finished match earns them, whether it was won or
  // lost, so they appear in the sums of both.
  static constexpr int kFirstStage = 40;
  // Has to outlast a full turn of 30 seconds together with the robot's move that follows it.
  static constexpr double kLongTurn = 60;

  static int Coins() { return CurrencyManager::DiamondCount(); }
  // Adds the difference: to reach 500 from 120 it adds 380, and to reach 0 from 500 it adds -500.
  static void SetCoins(int coins) { CurrencyManager::AddDiamond(coins - Coins()); }
  // The letters still covered, in the order in which a solution is typed. The string shrinks as
  // letters are found, so read it again after each move.
  static std::string Hidden() { return BoardState()["letters"].AsString(); }
  // Valid only while a match exists: the instance is null once the wheel scene has been left.
  static WheelGameController& Match() { return *WheelGameController::instance; }

  void WaitForTurn() {
    // The match takes moves only while it listens, so each move in these tests comes after this
    // wait.
    WaitUntil([] { return static_cast<bool>(WheelGameController::Listening()); }, "the player's turn",
              kLongTurn);
  }
  void Type(std::string_view letters) {
    for (const char letter : letters) Tap(fmt::format("Key{}", letter));
  }
  // Enters from the home screen, so leaving the result leads back to Home. The purse is set before
  // the search, as the fee is taken on the way into the match.
  void StartMatch() {
    LaunchAtLevel(kFirstLevel);
    SetCoins(kPurse);
    Tap("WheelEventEntry");
    Tap("WheelInfoDialog/PlayButton");
    WaitForScene("WheelGame");
    WaitForTurn();
  }
  // Must start in the player's turn. Typing the covered letters in order gives the right phrase,
  // so the match ends as won.
  void Solve() {
    Tap("SolveButton");
    Type(Hidden());
    Tap("ConfirmButton");
    WaitForDialog("SolvedTransitionDialog");
  }
};

TEST_F(WheelPlay, FromTheLevelsPopUpThroughAWonMatchToTheNext) {
  LaunchAtLevel(kFirstLevel);
  SetCoins(kPurse);
  EnterLevel();
  Tap("WheelGuideDialog/HelpButton");
  Wait(0.5);
  Shot("wheel_rules");
  Tap("OkButton");
  Shot("wheel_guide");
  Tap("WheelGuideDialog/PlayButton");
  ExpectToldHost({"wheel_auto_popup_show", "wheel_auto_popup_click", "game_page"});
  Wait(9);
  Shot("wheel_matchmaking");
  WaitForScene("WheelGame");
  WaitForTurn();
  // By the first turn the fee has been taken, and nothing else.
  EXPECT_EQ(Coins(), kPurse - kEntryFee);
  // A fifth of the letters is given, rounded: 11 * 0.2 = 2.2 gives 2, which leaves 9 covered.
  EXPECT_EQ(Hidden().size(), 9u) << "two of the eleven letters of GOOD MORNING are given";
  Wait(1);
  Shot("wheel_turn");

  Tap("VowelButton");
  Wait(0.5);
  Shot("wheel_vowels");
  Tap("Vowels/O");
  Wait(2);
  Shot("wheel_letter");
  Back();
  WaitForTurn();
  EXPECT_FALSE(IsOpen("WheelPauseDialog")) << "the letter's card ignores the back key";
  // Rounds count from 1 and rise when the turn comes back from the robot. A bought vowel keeps the
  // turn, so this is still the first round.
  EXPECT_EQ(Match().roundIndex, 1);
  EXPECT_EQ(Hidden().find('O'), std::string::npos) << "tiles that wait for their reveal are taken";
  Tap("HintButton");
  const int spent =
      kEntryFee + WheelManager::Instance->GetVowelPrice('O') + WheelManager::Instance->HintPrice;
  EXPECT_EQ(Coins(), kPurse - spent);
  Tap("SpinButton");
  Wait(0.5);
  Shot("wheel_keyboard");
  // The first covered letter is surely in the phrase. Even a right letter hands the turn to the
  // robot.
  Type(Hidden().substr(0, 1));
  WaitUntil([] { return Sees("RobotTurn/Card/Letter"); }, "the robot's letter");
  Wait(1);
  Shot("wheel_robot");
  Back();
  WaitForTurn();
  EXPECT_FALSE(IsOpen("WheelPauseDialog")) << "the robot's turn ignores the back key";
  EXPECT_GT(Match().Player->StarCount(), 1);

  Solve();
  Wait(1);
  Shot("wheel_solved");
  Tap("ConstellationRewardDialog/ClaimButton");
  Wait(4);
  Shot("wheel_won");
  Tap("ContinueButton");
  // Read right after the tap, before the next match takes a fee of its own.
  EXPECT_EQ(Coins(), kPurse - spent + kPot + kFirstStage);
  // A new phrase on the board tells the second match from the first, whose scene has the same
  // name.
  WaitUntil([] { return BoardState()["answer"].AsString() == "HAPPY BIRTHDAY"; }, "the next match");
  WaitForTurn();
  Back();
  Wait(0.5);
  Shot("wheel_pause");
  Tap("LeaveButton");
  WaitForDialog("WheelInfoDialog");
  Wait(1.5);
  Shot("wheel_info");
  // The second match is left unfinished and adds neither a win nor a match to the counts.
  EXPECT_TRUE(SeesText("Wins: 1/5"));
  EXPECT_EQ(WheelManager::LoadWheelCount(), 1);
}

TEST_F(WheelPlay, AWrongSolutionATimeOutAndPassesLetTheRobotWin) {
  StartMatch();
  Tap("SolveButton");
  // Fills every covered tile with a letter that the phrase does not have, so the solution is
  // complete but wrong.
  Type(std::string(Hidden().size(), 'Z'));
  EXPECT_TRUE(CanTap("ConfirmButton"));
  Tap("DeleteKey");
  EXPECT_FALSE(CanTap("ConfirmButton")) << "a tile is left to type";
  Type("Z");
  Shot("wheel_typing");
  Tap("ConfirmButton");
  Wait(1.2);
  Shot("wheel_wrong");
  WaitForTurn();
  engine::SoundRecorder sounds;
  Wait(0.1);
  // After 0.1 seconds 29.9 are left and the dial still reads 30, so the seconds are rounded up.
  EXPECT_EQ(TextOf("CountDown/Seconds"), "30");
  WaitUntil([] { return SeesText("Out of time!"); }, "the time-out", kLongTurn);
  EXPECT_EQ(std::ranges::count(sounds.Take(), "Sound/wheel_countdown"), 5) << "a tick at 5, 4, 3, 2 and 1";
  // Replaces the time-out message while it is showing. The turn has to come back even though that
  // message did not run its course.
  TipController::instance->ShowTip("A tip that cuts it short");
  WaitForTurn();
  // The wrong solution and the time-out each cost a turn, which takes the round from 1 to 3.
  EXPECT_EQ(Match().roundIndex, 3);

  while (!Match().isGameOver) {
    // Noted before the pass, because the robot's move raises it. A move that completes the phrase
    // ends the match without a new round, so the wait accepts either outcome.
    const int round = Match().roundIndex;
    Tap("PassButton");
    WaitUntil([&] { return Match().isGameOver || Match().roundIndex > round; }, "the robot's move",
              kLongTurn);
  }
  Tap("ConstellationRewardDialog/ClaimButton");
  Wait(4);
  Shot("wheel_lost");
  // The record holds "0" for a lost match and "1" for a won one.
  EXPECT_EQ(Preferences::GetString("record_win_wheel"), "0");
  Back();
  WaitForScene("Home");
  // A lost match gives no pot, but it still counts for the first stage.
  EXPECT_EQ(Coins(), kPurse - kEntryFee + kFirstStage);
}

TEST_F(WheelPlay, LeavingTheResultEarlyStillPaysThePotAndTheStageOnce) {
  StartMatch();
  Solve();
  Wait(3.1);
  // Leaves the result without claiming the reward or tapping Continue.
  Back();
  WaitForScene("Home");
  // Gives a second payment time to arrive, so that the sum below would show it.
  Wait(3);
  EXPECT_EQ(Coins(), kPurse - kEntryFee + kPot + kFirstStage);
}

TEST_F(WheelPlay, AMatchLeftFromItsResultReturnsToTheLevelItCameFrom) {
  LaunchAtLevel(kFirstLevel);
  SetCoins(kPurse);
  EnterLevel();
  // The match starts from the level's pop-up and not from the home screen, so the way back leads
  // to the level.
  Tap("WheelGuideDialog/PlayButton");
  WaitForScene("WheelGame");
  WaitForTurn();
  Solve();
  Wait(3.1);
  Back();
  WaitForScene("Synopsis");
  Wait(2);
  Shot("wheel_back_at_level");
  EXPECT_TRUE(Sees("WheelEventEntry")) << "the mission goes on";
  EXPECT_FALSE(WheelGameController::instance);
  EXPECT_EQ(WheelManager::LoadWheelCount(), 1);
}

TEST_F(WheelPlay, AMatchEnteredFromTheSideStoryLeadsBackThere) {
  LaunchAtLevel(kFirstLevel);
  SetCoins(kPurse);
  Tap("Home/ChallengeButton");
  Tap("SideStoryButton");
  WaitForScene("SideStory");
  Tap("WheelEventEntry");
  Tap("WheelInfoDialog/PlayButton");
  WaitForScene("WheelGame");
  WaitForTurn();
  Solve();
  // The dialog's own button is used here, where the tests above leave with the back key.
  Tap("SolvedTransitionDialog/BackButton");
  WaitForScene("SideStory");
  WaitToSee("WheelEventEntry");
  Back();
  WaitForScene("Home");
}

// The stage picture draws the prize wheel below the screen's middle: the buttons, and the robot's panel
// in their place on its turn, stay under it, and the phrase board keeps its distance from the sides.
TEST_F(WheelPlay, TheButtonsLeaveThePrizeWheelWholeAndTheBoardClearOfTheSidesAtEveryShape) {
  // In canvas units, 602 in all, and turned into pixels for each shape. On a canvas 1080 units
  // wide, a window of 540 by 960 has half a pixel to the unit, which puts the wheel's lower edge
  // at 480 + 301 = 781.
  constexpr float kWheelBelowMiddle = 340 + 262;
  constexpr float kSideMargin = 40;
  StartMatch();
  const auto underTheWheel = [&](std::initializer_list<const char*> paths) {
    // Width to height of 9:16, a narrower 3:7 and a wider 3:4.
    for (const Vec2 shape : {Vec2(540, 960), Vec2(450, 1050), Vec2(768, 1024)}) {
      Screen::Resize(shape);
      // The layout needs a moment to follow the new size before the rectangles are read.
      Wait(0.1);
      const std::string at = fmt::format("at {}x{}", shape.x, shape.y);
      const float pixelsPerUnit = shape.x / Screen::CanvasSize().x;
      const float wheelBottom = shape.y / 2 + kWheelBelowMiddle * pixelsPerUnit;
      for (const char* path : paths) {
        const Rect rect = Sight().Find(path)->pixels;
        // Pixels count downwards, so `min.y` is the upper edge: it must lie below the wheel, and
        // the lower edge must still be inside the window.
        EXPECT_GT(rect.min.y, wheelBottom) << path << " " << at;
        EXPECT_LT(rect.max.y, shape.y) << path << " " << at;
      }
      const Rect board = Sight().Find("WheelGame/Board")->pixels;
      // One pixel of slack on each side allows for rounding.
      EXPECT_GE(board.min.x, kSideMargin * pixelsPerUnit - 1) << at;
      EXPECT_LE(board.max.x, shape.x - kSideMargin * pixelsPerUnit + 1) << at;
    }
  };
  underTheWheel({"SpinButton", "VowelButton", "SolveButton", "PassButton"});
  Tap("SpinButton");
  Wait(0.5);
  Type(Hidden().substr(0, 1));
  WaitUntil([] { return Sees("RobotTurn/Card/Letter"); }, "the robot's letter");
  // The same check runs again in the robot's turn, when its panel stands where the buttons were.
  underTheWheel({"WheelGame/RobotTurn"});
}

struct BoardPhrase {
  // Becomes part of the test's name and of the picture's, so each one must be unique and use only
  // letters, digits and underscores.
  const char* mark;
  const char* text;
  // Rows 1 and 2 as the board lays them out, a dot for an empty place.
  std::array<std::string_view, 2> rows;
};

class WheelBoard : public WheelPlay, public testing::WithParamInterface<BoardPhrase> {};

TEST_P(WheelBoard, APhraseStandsCentredOnItsLongestLineWithItsPunctuationShown) {
  const BoardPhrase& phrase = GetParam();
  // Set before the match starts, since the match takes its phrase from this content. The doubled
  // braces are literal ones for `fmt::format`. The text goes into the JSON as it is, so a phrase
  // must not contain a double quote or a backslash.
  Content::Override(
      "wheel_levels_first",
      fmt::format(R"({{"levels": [{{"id": 1, "text": "{}", "guide": "A clue"}}]}})", phrase.text));
  StartMatch();
  int letters = 0;
  int hidden = 0;
  for (int row = 1; row <= std::ssize(phrase.rows); ++row) {
    const std::string_view expected = phrase.rows[row - 1];
    std::string seen;
    for (int column = 0; column < std::ssize(expected); ++column) {
      // Tiles are numbered along the rows, starting from row 0. With a grid 15 wide, row 1 and
      // column 2 give tile 17.
      const std::string tile = fmt::format("Board/Tiles/Tile[{}]", row * GamePanel::GRID_WIDTH + column);
      // A covered tile is known by its score, which a shown letter does not have.
      const bool isHidden = Sees(tile + "/Value/Score");
      const std::string letter = TextOf(tile + "/Letter");
      letters += IsLetter(expected[column]);
      hidden += isHidden;
      // A covered tile counts as the expected character, since its letter cannot be compared.
      // Shown letters, punctuation and empty places are compared as they appear.
      seen += isHidden ? expected[column] : letter.empty() ? '.' : letter[0];
    }
    EXPECT_EQ(seen, expected) << "punctuation shows from the start, and a shown letter in its place";
  }
  // "It's a deal" has 8 letters: 8 * 0.2 = 1.6 rounds to 2 shown, which leaves 6 hidden.
  // Punctuation is not counted.
  EXPECT_EQ(hidden, letters - std::lround(letters * 0.2)) << "a fifth of the letters are shown";
  Shot(fmt::format("wheel_{}", phrase.mark));
}

INSTANTIATE_TEST_SUITE_P(
    Punctuation, WheelBoard,
    testing::Values(BoardPhrase{"apostrophe", "It's a deal", {"..IT'S.A.DEAL..", "..............."}},
                    BoardPhrase{"hyphen", "Hide-and-seek", {".HIDE-AND-SEEK.", "..............."}},
                    BoardPhrase{"question", "Are we there yet?", {".ARE.WE.THERE..", ".YET?.........."}}),
    [](const testing::TestParamInfo<BoardPhrase>& info) { return std::string(info.param.mark); });

TEST_F(WheelPlay, AGivenUpSolutionPaysNoStarsToALaterWin) {
  // With one letter repeated, a single right guess opens the whole phrase. One of the five tiles
  // is given and four stay covered.
  Content::Override("wheel_levels_first", R"({"levels": [{"id": 1, "text": "aaaaa", "guide": "A sigh"}]})");
  std::vector<Json> letters;
  // The robot may draw every letter but the first of the alphabet, so it cannot open a tile of
  // this phrase and the turn comes back to the player.
  for (const char letter : WheelManager::Alphabet.substr(1))
    letters.push_back(Json::Object({{"letter", std::string(1, letter)}, {"weight", 1}}));
  const Json robot = Json::Object({{"id", 1}, {"letters", Json::Array(std::move(letters))}});
  const Json vowel = Json::Object({{"letter", "A"}, {"price", 20}});
  Content::Override(
      "wheel_config",
      Json::Object({{"vowels", Json::Array({vowel})}, {"ai_levels", Json::Array({robot})}}).Dump());
  StartMatch();
  Tap("SolveButton");
  Type("A");
  // Gives up the solution after one right letter. That letter must leave no stars behind for the
  // win that follows.
  Tap("PassKey");
  WaitForTurn();
  Tap("VowelButton");
  // The vowel fills all the covered tiles and so wins the match without a typed solution.
  Tap("Vowels/A");
  WaitForDialog("SolvedTransitionDialog");
  EXPECT_EQ(Match().Player->StarCount(), 0) << "a bought vowel pays no stars, nor does the typing given up";
}

TEST_F(WheelPlay, TheCountDownGrowsInWithTheFirstTurn) {
  StartMatch();
  const Handle<Node> dial = Stage::Root().Find("CountDown");
  // Samples the growth twice: partly grown after 0.15 seconds, and at exactly full size by 0.32.
  Wait(0.15);
  EXPECT_GT(dial->Scale().x, 0.2f);
  EXPECT_LT(dial->Scale().x, 0.95f);
  Wait(0.17);
  EXPECT_EQ(dial->Scale().x, 1);
}

TEST_F(WheelPlay, ARobotWhoseLetterCompletesThePhraseWins) {
  Content::Override("wheel_levels_first", R"({"levels": [{"id": 1, "text": "aaaaa", "guide": "A sigh"}]})");
  // Makes the robot's letter a right one, and in this phrase a right letter completes everything.
  Content::Override("wheel_config",
                    R"({"hint_price": 40, "ai_levels": [{"id": 1, "force_letter_right": 1}]})");
  StartMatch();
  Tap("PassButton");
  WaitForDialog("SolvedTransitionDialog");
  EXPECT_EQ(Preferences::GetString("record_win_wheel"), "0");
  EXPECT_EQ(Match().roundIndex, 1) << "the player got no turn on a solved phrase";
}

TEST_F(WheelPlay, ItsDialogsCloseWithTheCloseSound) {
  engine::SoundRecorder sounds;
  const auto expectCloseSound = [&](std::string_view dialog, const std::function<void()>& close) {
    // Empties the recorder, so that only sounds made from here on are counted.
    sounds.Take();
    close();
    WaitUntil([dialog] { return !IsOpen(dialog); }, dialog);
    EXPECT_EQ(std::ranges::count(sounds.Take(), "Sound/DialogHide"), 1) << dialog;
  };
  LaunchAtLevel(kFirstLevel);
  SetCoins(kPurse);
  Tap("WheelEventEntry");
  Tap("WheelInfoDialog/HelpButton");
  expectCloseSound("WheelHowToPlayDialog", [this] { Tap("WheelHowToPlayDialog/OkButton"); });
  expectCloseSound("WheelInfoDialog", [this] { Tap("WheelInfoDialog/CloseButton"); });
  Tap("WheelEventEntry");
  Tap("WheelInfoDialog/PlayButton");
  expectCloseSound("WheelMatchDialog", [this] { Tap("WheelMatchDialog/CancelButton"); });
  // The search is started inside the callback because the dialog has to be open before it can
  // close. Here the lost network closes it, not a button.
  expectCloseSound("WheelMatchDialog", [this] {
    Tap("WheelInfoDialog/PlayButton");
    Network::SetReachable(false);
  });
  Network::SetReachable(true);
  // The failed search left this message behind. The network is back by now, so the next search can
  // succeed.
  expectCloseSound("MessageDialog", [this] { Tap("MessageDialog/OkButton"); });

  Tap("WheelInfoDialog/PlayButton");
  WaitForScene("WheelGame");
  WaitForTurn();
  Tap("VowelButton");
  // The card closes by itself. Waiting for it to open inside the callback keeps the later check
  // from passing before the card has appeared.
  expectCloseSound("CheckLetterDialog", [this] {
    Tap("Vowels/O");
    WaitForDialog("CheckLetterDialog");
  });
  WaitForTurn();
  Back();
  expectCloseSound("WheelPauseDialog", [this] { Tap("WheelPauseDialog/StayButton"); });
  WaitForTurn();
  Solve();
  Tap("ConstellationRewardDialog/ClaimButton");
  Wait(4);
  expectCloseSound("SolvedTransitionDialog", [this] { Tap("SolvedTransitionDialog/ContinueButton"); });
}

TEST_F(WheelPlay, PlayingAgainTakesTheFeeAndTheNetwork) {
  StartMatch();
  Solve();
  Tap("ConstellationRewardDialog/ClaimButton");
  Wait(4);
  // One coin short of the fee, so the refusal tests the exact limit.
  SetCoins(kEntryFee - 1);
  Tap("ContinueButton");
  WaitForDialog("NoEnoughCoinDialog");
  Back();
  // Exactly the fee: the coin check passes, and the network is what stops the next match.
  SetCoins(kEntryFee);
  Network::SetReachable(false);
  Tap("ContinueButton");
  WaitForDialog("NetworkErrorDialog");
  EXPECT_TRUE(IsOpen("SolvedTransitionDialog"));
  Network::SetReachable(true);
  Tap("NetworkErrorDialog/OkButton");
  WaitForScene("Home");
  // The attempt that failed on the network took no fee.
  EXPECT_EQ(Coins(), kEntryFee);
}

TEST_F(WheelPlay, TheShopAndARefusedHintHoldTheClockAndALostNetworkEndsTheMatch) {
  StartMatch();
  const auto secondsLeft = [] { return std::stoi(TextOf("CountDown/Seconds")); };
  struct Opener {
    const char* button;
    const char* dialog;
    int coins;
  };
  // The shop opens with any purse, while the hint has to be refused, which takes an empty one.
  for (const auto& [button, dialog, coins] :
       {Opener{"ShopButton", "ShopDialog", kPurse}, Opener{"HintButton", "NoEnoughCoinDialog", 0}}) {
    SCOPED_TRACE(button);
    SetCoins(coins);
    Wait(1);
    const int before = secondsLeft();
    Tap(button);
    WaitForDialog(dialog);
    // Longer than a whole turn: if the clock ran behind the dialog, the turn would be over before
    // Back is pressed.
    Wait(WheelGameController::thinkTime + 1);
    Back();
    Wait(3);
    EXPECT_FALSE(IsOpen(dialog));
    EXPECT_FALSE(IsOpen("WheelPauseDialog")) << "the back key closes the core dialog first";
    // Only the 3 seconds after closing count: from 29 the dial goes to about 26. The slack of 1
    // covers the rounding to whole seconds.
    EXPECT_NEAR(secondsLeft(), before - 3, 1);
    EXPECT_NEAR(Stage::Root().Find<Image>("CountDown/Fill")->FillAmount(),
                secondsLeft() / static_cast<float>(WheelGameController::thinkTime), 0.05f);
  }

  Network::SetReachable(false);
  Tap("NetworkErrorDialog/OkButton");
  WaitForScene("Home");
  // A match that ends because the network is lost is not counted.
  EXPECT_EQ(WheelManager::LoadWheelCount(), 0);
}

TEST_F(WheelPlay, ACancelledSearchCostsNothingAndAnEndedEventClosesOnATap) {
  LaunchAtLevel(kFirstLevel);
  SetCoins(kPurse);
  Shot("wheel_entry");
  Tap("WheelEventEntry");
  Tap("WheelInfoDialog/Mission/Bar/MissionNode[2]");
  EXPECT_TRUE(SeesText("Play 5 matches to get it")) << "the last stage is not reached yet";
  Tap("WheelInfoDialog/PlayButton");
  Tap("CancelButton");
  // Long enough for a search that had gone on in spite of the cancel to show itself by taking the
  // fee.
  Wait(12);
  EXPECT_EQ(Coins(), kPurse);
  EXPECT_EQ(CountHostCalls("wheel_auto_popup"), 0) << "the entry's dialog was not a pop-up";
  Tap("WheelInfoDialog/CloseButton");
  // Moves the clock past the end of the event while its entry is on screen, so the label has to
  // change without a new launch.
  game->SkipClock(kDay);
  Wait(0.1);
  EXPECT_EQ(TextOf("WheelEventEntry/Time"), "FINISHED");
  Tap("WheelEventEntry");
  EXPECT_EQ(TextOf("WheelInfoDialog/PlayButton/Label"), "DONE");
  ExpectToldHost({"wheel_end", "timeOut"});
  // On an ended event the same button closes the dialog and starts no search.
  Tap("WheelInfoDialog/PlayButton");
  WaitForNoDialog();
  EXPECT_FALSE(ActivityHelper::GetActivityByType(ActivityType::Battle)->IsOnGoing());
}

TEST_F(WheelPlay, AHintLeavesTheKeyOfALetterThatIsTypedOver) {
  Content::Override("wheel_levels_first", R"({"levels": [{"id": 1, "text": "aaaaa", "guide": "A sigh"}]})");
  StartMatch();
  Tap("SolveButton");
  Type("Z");
  // The hint fills the other covered tiles with A while the first still holds the Z. The key for A
  // must stay usable, because the tile that Delete frees needs it: one more A completes the
  // phrase.
  Tap("HintButton");
  Tap("DeleteKey");
  Type("A");
  Tap("ConfirmButton");
  WaitForDialog("SolvedTransitionDialog");
  EXPECT_EQ(Preferences::GetString("record_win_wheel"), "1");
}

TEST_F(WheelPlay, ACompleteMissionHidesTheEntryAndFreesTheSlotWhenTimeIsUp) {
  // The first launch lets the event begin, so that the skip of a day and a minute runs past its
  // end. The second launch then starts with all five matches of the mission done.
  LaunchAtLevel(kFirstLevel);
  game->SkipClock(kDay + 60);
  options.prefs = Json::Object({{"wheel_mission_progress", 5}});
  LaunchAtLevel(kFirstLevel);
  EXPECT_FALSE(Sees("WheelEventEntry"));
  EXPECT_FALSE(ActivityHelper::GetActivityByType(ActivityType::Battle)->IsOnGoing());
}

TEST_F(WheelPlay, AFailedSearchCostsNothingAndAPoorPlayerPaysWhatTheyHave) {
  LaunchAtLevel(kFirstLevel);
  SetCoins(30);
  Tap("WheelEventEntry");
  Tap("WheelInfoDialog/PlayButton");
  // Cuts the network during the search, which must fail before it has taken anything.
  Network::SetReachable(false);
  WaitForDialog("MessageDialog");
  Wait(0.5);
  Shot("wheel_match_failed");
  Network::SetReachable(true);
  Tap("MessageDialog/OkButton");
  EXPECT_EQ(Coins(), 30);
  Tap("WheelInfoDialog/PlayButton");
  WaitForScene("WheelGame");
  // The purse of 30 is less than the fee, so the match takes all of it and does not go below zero.
  EXPECT_EQ(Coins(), 0);
}

TEST_F(WheelPlay, APurseOfOneCoinShowsNoneFromTheFirstStepOfTheFee) {
  LaunchAtLevel(kFirstLevel);
  SetCoins(1);
  Tap("WheelEventEntry");
  Tap("WheelInfoDialog/PlayButton");
  const auto robot = [] { return TextOf("WheelMatchDialog/Right/Purse/Label"); };
  // The opponent's purse stays empty until one is found. Its full amount is kept, so that the
  // first change marks the first step of the fee.
  WaitUntil([&] { return !robot().empty(); }, "the opponent's purse", kLongTurn);
  const std::string full = robot();
  WaitUntil([&] { return robot() != full; }, "the fee");
  EXPECT_EQ(TextOf("WheelMatchDialog/Left/Purse/Label"), "0") << "whole coins, rounded down";
}

TEST_F(WheelPlay, AScreenChangeUnderWayAsTheMatchWouldStartTakesNoFee) {
  LaunchAtLevel(kFirstLevel);
  SetCoins(kPurse);
  SoundRecorder sounds;
  Tap("WheelEventEntry");
  Tap("WheelInfoDialog/PlayButton");
  // The sound marks the moment when the pot is full but the match has not yet started. Going home
  // there puts one screen change in the way of the other.
  WaitUntil([&] { return std::ranges::count(sounds.Take(), "Sound/wheel_match_collect_finish") > 0; },
            "the full pot", kLongTurn);
  SceneNavigator::GoHome(false, TransitionType::Blind);
  WaitForScene("Home");
  EXPECT_EQ(Coins(), kPurse);
}

// BRISVANE_WHEEL_MATCHES asks for a longer run.
TEST_F(WheelPlay, MatchesOfRandomTapsEndWithOneResultAndTheRightBalance) {
  // Large enough that no purchase made by a random tap is refused for want of coins.
  constexpr int kRich = 100000;
  constexpr int kMostTaps = 6000;
  const char* asked = std::getenv("BRISVANE_WHEEL_MATCHES");
  const WheelUserInfo nobody;
  LaunchAtLevel(5);
  // Two matches unless the variable asks for more. A value that is not a number reads as 0 and
  // runs none.
  for (int match = 1; match <= (asked ? std::atoi(asked) : 2); ++match) {
    SCOPED_TRACE(match);
    // Seeded with the number of the match, which the trace prints, so a failing match can be
    // repeated with the same taps.
    Random random(match);
    SetCoins(kRich);
    SceneNavigator::GoWheelGame(std::make_shared<WheelGameControllerContext>("Home", nobody, nobody));
    WaitForScene("WheelGame");
    int balance = kRich;
    for (int taps = 0; !IsOpen("SolvedTransitionDialog"); ++taps) {
      ASSERT_LT(taps, kMostTaps) << "the match hangs";
      // Read before the tap, as the tap itself may end the match.
      const bool wasOver = Match().isGameOver;
      // Taps fall in the lower half of the window, where the buttons are.
      game->Tap(Screen::WindowSize() * Vec2{random.Value(), random.Range(0.5f, 1.f)});
      // The balance follows the coins only while the match runs. Once it is over the value stays
      // fixed, so a pot paid too early shows up as a difference.
      if (!wasOver) balance = Coins();
      Wait(random.Range(0.f, 0.6f));
      ASSERT_EQ(Coins(), balance) << "only a move costs coins";
    }
    // Leaves the result after 0 to 6 seconds, so that different points of its animation are
    // interrupted.
    Wait(random.Range(0.f, 6.f));
    SceneNavigator::GoHome("wheel");
    WaitForScene("Home");
    EXPECT_FALSE(WheelGameController::instance);
    EXPECT_EQ(WheelManager::LoadWheelCount(), match);
    // The record's last character belongs to the match just played. A win adds the pot exactly
    // once, however early the result was left.
    EXPECT_EQ(Coins(), balance + (Preferences::GetString("record_win_wheel").ends_with('1') ? kPot : 0));
  }
}

}  // namespace
}  // namespace brisvane::Wheel
