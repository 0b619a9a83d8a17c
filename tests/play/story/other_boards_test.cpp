#include "frame/reg.h"
#include "frame/scenes/scene_base_controller.h"
#include "frame/scenes/scene_navigator.h"
#include "frame/storage/pref_keys.h"
#include "story/board/game_view_challenge.h"
#include "story/board/side_story_game_view.h"
#include "story/rules/challenge_game_data.h"
#include "story/rules/currency_manager.h"
#include "story/rules/game_data.h"
#include "support/board_test.h"

namespace brisvane {
namespace {

// The boards on their own, without the dramas and dialogs of their scenes.
class OtherBoardsTest : public BoardTest {
 protected:
  template <class T>
  Handle<T> Mount(std::string_view board) {
    LaunchAtLevel(30);
    SceneNavigator::currentScene->SetActive(false);
    Instantiate("Pieces/Backdrop", Stage::Root(), Json::Object({{"picture", "Art/backdrops/cell_blur"}}));
    return Instantiate<T>(board);
  }

  void EnterChallenge(int day, int level) {
    options.prefs.Set(PrefKeys::CHALLENGE_CURRENT_DAY, day);
    options.prefs.Set(PrefKeys::CHALLENGE_CURRENT_LEVEL, level);
    challenge = Mount<GameViewChallenge>("Boards/Challenge");
    challenge->Initialize();
  }

  static std::string TilesIn(ColorState state) {
    std::string letters;
    for (const auto& tile : Board().operatingZone->letterBoxes) {
      if (tile->GetLetterInfo()->state == state) letters += tile->GetLetterInfo()->Letter;
    }
    return letters;
  }

  Handle<GameViewChallenge> challenge;
};

// RAGE among RAGEJK.
TEST_F(OtherBoardsTest, TheChallengeJudgesOnSubmitAndCollectsLetters) {
  EnterChallenge(2, 1);
  Spell("JA");
  EXPECT_FALSE(challenge->SubmitButton->IsInteractable());
  Spell("R");
  Tap("SubmitButton");
  TapTile('K');
  WaitForBoard();
  EXPECT_EQ(Row(), "____");
  EXPECT_EQ(TilesIn(ColorState::YELLOW), "RA");
  Wait(1);
  EXPECT_EQ(Tiles(), "AEGKR");

  Guess("KGE");
  EXPECT_TRUE(SeesText("Not a legal word!"));
  Shot("challenge_board");
  Guess("AGE");
  EXPECT_EQ(TilesIn(ColorState::BLUE), "RAGE");
  Spell("RAGE");
  Wait(2);
  EXPECT_EQ(ChallengeGameData::CurrentLevel, 1);
}

// RAGE among RAGEJK, and PLAN among PLANOK: the first bomb takes the J, or the O. These bombs go off
// at once, so one can meet a full row before it is judged: the row is no longer full, and is not judged.
TEST_F(OtherBoardsTest, ABombTakesItsTypedLetterOutOfTheRow) {
  options.prefs.Set(PrefKeys::USER_DIAMOND_COUNT, 200);
  for (const auto& [isChallenge, typed, rowAfter] :
       {std::tuple{true, "RJ", "R___"}, {false, "PLAO", "PLA_"}}) {
    SCOPED_TRACE(typed);
    if (isChallenge) {
      EnterChallenge(2, 1);
    } else {
      const auto board = Mount<SideStoryGameView>("Boards/SideStory");
      board->Initialize(true, nullptr);
      board->EnterLevel(1);
    }
    Spell(typed);
    game->Tap("BombButton");
    Wait(1.2);
    EXPECT_EQ(Row(), rowAfter);
    Tap(Board().wordPreviewer->letterCells.front()->GetNode().Path());
    Wait(0.5);
    EXPECT_EQ(Row(), "____");
    EXPECT_EQ(Tiles(), isChallenge ? "AEGKR" : "AKLNP");
    WinLevel();
  }
}

TEST_F(OtherBoardsTest, TheLastChallengeDayCanBeWonAndEnteredAgain) {
  LaunchAtLevel(30);
  const int lastDay = ChallengeGameData::challengeVoList().NumDays;
  EnterChallenge(lastDay, 1);
  for (int level = 1; level <= 3; ++level) {
    EXPECT_EQ(ChallengeGameData::CurrentLevel, level);
    WinLevel();
    if (level < 3) Reg::EventDispatcher.DispatchEvent(AppEventType::NextLevelClick);
  }
  EXPECT_EQ(ChallengeGameData::CurrentDay, lastDay + 1);

  challenge->Dispose();
  challenge->GetNode().Destroy();
  game->Frame();
  Instantiate<GameViewChallenge>("Boards/Challenge")->Initialize();
  EXPECT_EQ(ChallengeGameData::CurrentDay, lastDay);
  WinLevel();
}

// The first is PLAN among PLANOK.
TEST_F(OtherBoardsTest, TheSideStoryCanBeWonToItsEnd) {
  const auto board = Mount<SideStoryGameView>("Boards/SideStory");
  board->Initialize(true, nullptr);
  EXPECT_FALSE(Sees("AnswerRow"));
  board->EnterLevel(1);
  Guess("LOAN");
  EXPECT_EQ(TilesIn(ColorState::YELLOW), "");
  const int freeBombs = CurrencyManager::GetFreeBombCount();
  Tap("BombButton");
  EXPECT_EQ(Board().ProgressInfo()->Letters, "PLAN");
  EXPECT_EQ(CurrencyManager::GetFreeBombCount(), freeBombs - 1);
  Guess("NLPA");
  EXPECT_TRUE(SeesText("Not a legal word!"));
  Shot("side_story_board");

  for (int level = 1; level <= 6; ++level) {
    EXPECT_EQ(board->Find<Text>("MissionText")->GetText(), std::to_string(level));
    WinLevel();
    board->EnterLevel(GameData::SideStoryCurrentLevel);
  }
  EXPECT_EQ(GameData::SideStoryCurrentLevel, 6);
  EXPECT_EQ(GameData::MaxPassedLevel, 29);
}

// PLAN among PLANOK. While a guess is judged the closed tiles keep taps away, and the board refuses a
// letter that reaches it all the same: the outcome's end empties the row, and would leave the letter in
// the guess, unseen, to be judged with the next word.
TEST_F(OtherBoardsTest, TheSideStoryTakesNoLetterWhileAGuessIsJudged) {
  const auto board = Mount<SideStoryGameView>("Boards/SideStory");
  board->Initialize(true, nullptr);
  board->EnterLevel(1);
  WaitForBoard();
  Spell("LOAN");
  Wait(0.5);
  ShownTiles().front()->OnCellClicked();
  Wait(1);
  EXPECT_EQ(Row(), "____");
  Guess("PLAN");
  EXPECT_TRUE(board->IsWon());
}

}  // namespace
}  // namespace brisvane
