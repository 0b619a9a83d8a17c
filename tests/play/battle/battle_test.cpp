#include "battle/board/word_dice_board.h"
#include "battle/rules/operation_event_task.h"
#include "battle/rules/word_dice_manager.h"
#include "commerce/rules/login_helper.h"
#include "engine/net/http.h"
#include "engine/net/network.h"
#include "engine/scene/stage.h"
#include "frame/host/host.h"
#include "liveops/rules/activity_helper.h"
#include "liveops/rules/ope_reg.h"
#include "support/loopback_server.h"
#include "support/play_test.h"

namespace brisvane {
namespace {

using engine::LoopbackServer;

class BattlePlay : public PlayTest {
 protected:
  static constexpr int kLevel = 12;
  static constexpr int kStartCoins = 300;
  static constexpr double kLoopbackPatience = 0.2;

  void SetUp() override {
    LaunchAtLevel(kLevel);
    SetCoins(kStartCoins);
    // A silent server is not waited for in the machine's own time.
    engine::Http::SetPatience(kLoopbackPatience);
  }

  static int Coins() { return OpeReg::GameApi->Coins(); }
  static void SetCoins(int coins) { OpeReg::GameApi->AddCoins(coins - Coins()); }
  static ActivityRef Event() { return ActivityHelper::GetCurrentActivity(ActivityType::Battle); }

  static int CountHostCalls(std::string_view words) {
    const auto holds = [&](const Json& call) { return call.Dump().find(words) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(Host::TakeCalls(), holds));
  }

  // A signed-in player, and opponents whose pictures lie at `pictures`.
  void SignInAndServe(LoopbackServer& api, const std::vector<std::string>& names,
                      const std::string& pictures) {
    std::string lists;
    for (const std::string& name : names) {
      lists += fmt::format(R"({}{{"name": "{}", "profileUrl": "{}{}"}})", lists.empty() ? "" : ",", name,
                           pictures, pictures.empty() ? "" : name + ".png");
    }
    api.Answer(fmt::format(R"({{"code": 0, "data": {{"lists": [{}]}}}})", lists));
    options.prefs.Set(LoginHelper::PREF_KEY, R"({"id": "known", "name": "Ann", "auth_type": 1})");
    RelaunchWith(api);
  }

  void RelaunchWith(const LoopbackServer& api) {
    options.launch.api = api.Url();
    LaunchAtLevel(kLevel);
    SetCoins(kStartCoins);
    // A silent server is not waited for in the machine's own time.
    engine::Http::SetPatience(kLoopbackPatience);
  }

  void PressPlay() {
    Tap("WordDiceEventEntry");
    Tap("WordDiceEventInfoDialog/PlayButton");
  }

  void AwaitStart() {
    WaitForScene("WordDice");
    WaitUntil([] { return CanTap("Die0"); }, "the count-down to end");
    Wait(0.5);
  }

  static std::vector<Vec2> BestWord() {
    std::vector<Vec2> pixels;
    for (const int cell : BoardState()["cells"].AsInts())
      pixels.push_back(PixelOf(Stage::Root().Find(fmt::format("Die{}", cell))));
    return pixels;
  }

  void WinUntilTheChest() {
    PressPlay();
    AwaitStart();
    for (int word = 0; word < 14; ++word) Drag(BestWord());
    Wait(60);
    // Too late to spoil the result.
    Network::SetReachable(false);
    WaitForDialog("ConstellationRewardDialog");
    Network::SetReachable(true);
    EXPECT_EQ(Coins(), kStartCoins + 150);
  }
};

TEST_F(BattlePlay, AWinPaysTheStakesAndAChestAndLeadsToAnotherMatch) {
  Shot("battle_home");
  WinUntilTheChest();
  Back();
  Wait(1);
  Shot("battle_chest");
  Tap("ClaimButton");
  Wait(4);
  Shot("battle_won");
  EXPECT_EQ(Coins(), kStartCoins + 200);
  EXPECT_TRUE(SeesText("Wins: 1/5"));
  Tap("RestartButton");
  WaitToSee("MoleOnlineMatchDialog/V");
  Wait(1.2);
  Shot("battle_versus");
  Wait(2);
  AwaitStart();
  EXPECT_EQ(TextOf("Seat0/Score"), "0");
}

TEST_F(BattlePlay, TheWinThatCompletesTheTaskEndsWithDone) {
  for (int win = 1; win < Event()->TaskTarget(); ++win) OperationEventTask::Instance().EventFinish(true);
  WinUntilTheChest();
  Tap("ClaimButton");
  // The chest's coins land with their flight.
  Wait(4);
  EXPECT_EQ(TextOf("RestartButton/Label"), "DONE");
  SetCoins(99);
  Tap("RestartButton");
  WaitForDialog("NoEnoughCoinDialog");
  Back();
  SetCoins(100);
  Tap("RestartButton");
  WaitForScene("Home");
  EXPECT_FALSE(Sees("WordDiceEventEntry"));
}

TEST_F(BattlePlay, ALostMatchThatCountsRunsTheBarAndItsLastChestAndCancellingTheNextGoesHome) {
  Event()->targetType = "collect";
  for (int match = 1; match < Event()->TaskTarget(); ++match)
    OperationEventTask::Instance().EventFinish(false);
  PressPlay();
  AwaitStart();
  Wait(60);
  WaitForDialog("ConstellationRewardDialog");
  EXPECT_EQ(WordDiceManager::Instance().continuousLoseCount, 1);
  EXPECT_TRUE(OperationEventTask::Instance().IsComplete());
  const int coins = Coins();
  Tap("ClaimButton");
  Wait(4);
  EXPECT_EQ(Coins(), coins + Event()->targets.back().coin);
  EXPECT_EQ(TextOf("RestartButton/Label"), "PLAY");
  Tap("RestartButton");
  Tap("MoleOnlineMatchDialog/CancelButton");
  WaitForScene("Home");
}

TEST_F(BattlePlay, AChestThatIsClearedAwayStillPaysOnce) {
  WinUntilTheChest();
  OpeReg::GameApi->GoHome("WordDice");
  WaitForScene("Home");
  Wait(3);
  EXPECT_EQ(Coins(), kStartCoins + 200);
}

TEST_F(BattlePlay, ALoserPaysWhatTheyHaveAndALateWordScoresNothing) {
  PressPlay();
  AwaitStart();
  SetCoins(30);
  const std::vector<Vec2> first = BestWord();
  Drag({first[0], first[1]});
  EXPECT_EQ(TextOf("Seat0/Score"), "0");
  Wait(50);
  const std::vector<Vec2> late = BestWord();
  game->Press(late[0]);
  for (const Vec2 pixel : late) game->Move(pixel);
  Wait(0.5);
  Shot("battle_match");
  WaitForDialog("MoleOnlineResultDialog");
  game->Release();
  Back();
  EXPECT_TRUE(IsOpen("MoleOnlineResultDialog"));
  EXPECT_EQ(TextOf("Seat0/Score"), "0");
  WaitUntil([] { return Coins() == 0; }, "the payment");
  Wait(0.4);
  Shot("battle_lost");
  Wait(5);
  EXPECT_EQ(TextOf("Rank1/Gain/Amount"), "+130");
  EXPECT_EQ(OperationEventTask::Instance().currentProgress, 0);
  Tap("RestartButton");
  WaitForDialog("NoEnoughCoinDialog");
  Back();
  Tap("BackButton");
  WaitForScene("Home");
}

TEST_F(BattlePlay, AWordScoresOnceAndCancellingOrLeavingCostsNothing) {
  PressPlay();
  Tap("MoleOnlineMatchDialog/CancelButton");
  Tap("WordDiceEventInfoDialog/PlayButton");
  WaitForScene("WordDice");
  Back();
  EXPECT_FALSE(IsOpen("WordDiceGoBackDialog"));
  Wait(1.5);
  Shot("battle_count");
  AwaitStart();
  const std::string answer = BoardState()["answer"].AsString();
  const std::vector<Vec2> word = BestWord();
  Drag(word);
  Drag(word);
  EXPECT_EQ(TextOf("Seat0/Words"), answer);
  Back();
  Tap("CancelButton");
  Tap("GoBackButton");
  Wait(0.6);
  Shot("battle_leave");
  Tap("GoHomeButton");
  WaitForScene("Home");
  EXPECT_EQ(Coins(), kStartCoins);
  EXPECT_EQ(WordDiceManager::Instance().TotalLevelCount, 0);
}

TEST_F(BattlePlay, LeavingInTheLastMomentRecordsNothing) {
  PressPlay();
  AwaitStart();
  Wait(59);
  Tap("GoBackButton");
  Tap("GoHomeButton");
  WaitForScene("Home");
  EXPECT_EQ(WordDiceManager::Instance().TotalLevelCount, 0);
  EXPECT_EQ(Coins(), kStartCoins);
}

// The network goes while the cover of the way home closes: its check must not stop time under that cover.
TEST_F(BattlePlay, TheNetworkLostOnTheWayHomeLeavesTheWayOpen) {
  PressPlay();
  AwaitStart();
  Tap("GoBackButton");
  Wait(0.8);
  Network::SetReachable(false);
  Tap("GoHomeButton");
  WaitForScene("Home");
  EXPECT_EQ(Clock::TimeScale(), 1);
  Network::SetReachable(true);
}

TEST_F(BattlePlay, LosingTheNetworkStopsTheMatchAndBarsTheEntry) {
  PressPlay();
  AwaitStart();
  Network::SetReachable(false);
  Tap("OkButton");
  WaitForScene("Home");
  EXPECT_EQ(Clock::TimeScale(), 1);
  Tap("WordDiceEventEntry");
  Tap("OkButton");
  EXPECT_FALSE(IsOpen("WordDiceEventInfoDialog"));
}

TEST_F(BattlePlay, WithoutTheNewEntryALostNetworkLetsTheMatchRunOn) {
  ConfigureHost(R"({"testConfig": {"bgfb": 0}})");
  LaunchAtLevel(kLevel);
  PressPlay();
  AwaitStart();
  Network::SetReachable(false);
  Wait(3);
  EXPECT_EQ(Clock::TimeScale(), 1);
  Wait(57);
  WaitForDialog("MoleOnlineResultDialog");
  Network::SetReachable(true);
}

TEST_F(BattlePlay, TheHiddenHintClaimsAWordForNobodyAndEndsTheTurn) {
  PressPlay();
  AwaitStart();
  const Handle<WordDiceBoard> board = Stage::Root().Find<WordDiceBoard>("Board");
  EXPECT_FALSE(Sees("HintButton"));
  const DiceBoard::Path quit = {0, 1, 2};
  board->dice.letters.replace(0, 3, "QIT");
  board->dice.vaildsWords = {{board->dice.WordOf(quit), 1}};
  board->Find("HintButton")->SetActive(true);
  Tap("HintButton");
  Wait(1);
  EXPECT_TRUE(board->dice.foundedWords.contains("QUIT"));
  board->dice.foundedWords.clear();
  Drag(BestWord());
  EXPECT_EQ(TextOf("Seat0/Score"), "0");
}

TEST_F(BattlePlay, PassingEndsThePlayersTurnOnce) {
  PressPlay();
  AwaitStart();
  EXPECT_FALSE(Sees("PassButton"));
  Stage::Root().Find("Board/PassButton")->SetActive(true);
  Host::TakeCalls();
  Tap("PassButton");
  Tap("PassButton");
  EXPECT_EQ(CountHostCalls(R"("worddice","pass")"), 1);
  Drag(BestWord());
  EXPECT_EQ(TextOf("Seat0/Score"), "0");
}

TEST_F(BattlePlay, ASignUpThatDoesNotAnswerFailsAfterFourSeconds) {
  LoopbackServer silent;
  silent.Stall();
  RelaunchWith(silent);
  ASSERT_FALSE(LoginHelper::IsLoggedIn());
  PressPlay();
  Wait(3.7);
  EXPECT_FALSE(SeesText("Match failed, please try again!"));
  Wait(0.5);
  EXPECT_TRUE(SeesText("Match failed, please try again!"));
  EXPECT_FALSE(IsOpen("MoleOnlineMatchDialog"));
  EXPECT_TRUE(IsOpen("WordDiceEventInfoDialog"));
}

TEST_F(BattlePlay, PicturesThatTakeSixSecondsGiveWayToTheBuiltInOnesAndTheFirstThreePlay) {
  LoopbackServer pictures;
  pictures.Stall();
  LoopbackServer api;
  SignInAndServe(api, {"Ada", "Bo", "Cy", "Dee"}, pictures.Url());
  PressPlay();
  Wait(5.8);
  Shot("battle_searching");
  EXPECT_TRUE(Sees("MoleOnlineMatchDialog/SearchText"));
  Wait(0.4);
  EXPECT_FALSE(Sees("MoleOnlineMatchDialog/SearchText"));
  AwaitStart();
  EXPECT_EQ(TextOf("Seat0/Name"), "Ann");
  EXPECT_EQ(TextOf("Seat3/Name"), "Cy");
}

TEST_F(BattlePlay, TwoOpponentsAreTooFew) {
  LoopbackServer api;
  SignInAndServe(api, {"Ada", "Bo"}, "");
  PressPlay();
  WaitUntil([] { return SeesText("Match failed, please try again!"); }, "the tip");
  EXPECT_FALSE(IsOpen("MoleOnlineMatchDialog"));
  EXPECT_TRUE(IsOpen("WordDiceEventInfoDialog"));
}

TEST_F(BattlePlay, FailedMatchmakingReturnsToTheEvent) {
  PressPlay();
  Network::SetReachable(false);
  WaitUntil([] { return SeesText("Match failed, please try again!"); }, "the tip");
  Network::SetReachable(true);
  Tap("WordDiceEventInfoDialog/PlayButton");
  WaitForScene("WordDice");
}

TEST_F(BattlePlay, TheLevelAnnouncesTheEventOnceAndKeepsItsEntry) {
  EnterLevel();
  WaitToSee("WordDiceEventInfoDialog/Description");
  EXPECT_FALSE(ActivityHelper::ShouldPopupDialog(ActivityType::Battle, kLevel));
  Tap("WordDiceEventInfoDialog/HowToPlayButton");
  Wait(0.6);
  Shot("battle_help_1");
  Tap("RightButton");
  WaitToSee("LeftButton");
  Shot("battle_help_2");
  Tap("WordDiceHowPlayDialog/CloseButton");
  Tap("WordDiceEventInfoDialog/CloseButton");
  Wait(1);
  Shot("battle_level");
  SetCoins(99);
  Tap("WordDiceEventEntry");
  Wait(0.6);
  Shot("battle_info");
  Tap("WordDiceEventInfoDialog/PlayButton");
  WaitForDialog("NoEnoughCoinDialog");
}

TEST_F(BattlePlay, AnEventThatRanOutWaitsForItsOk) {
  Wait(1);
  game->SkipClock(Event()->LeftTime() - 1);
  Wait(0.1);
  EXPECT_EQ(TextOf("WordDiceEventEntry/Time"), "00:00:01");
  Wait(1);
  EXPECT_EQ(TextOf("WordDiceEventEntry/Time"), "FINISHED");
  game->SkipClock(60);
  Tap("WordDiceEventEntry");
  WaitToSee("EndNotice");
  Wait(0.6);
  Shot("battle_over");
  Back();
  EXPECT_TRUE(Event()->IsOnGoing());
  EXPECT_EQ(TextOf("WordDiceEventEntry/Time"), "FINISHED");
  PressPlay();
  EXPECT_FALSE(Event()->IsOnGoing());
}

TEST_F(BattlePlay, ACompletedEventMakesWayForTheNextWhenItsTimeIsUp) {
  const int id = Event()->id;
  while (OperationEventTask::Instance().EventFinish(true)) continue;
  game->SkipClock(kDay + 1);
  LaunchAtLevel(kLevel);
  EXPECT_FALSE(Sees("WordDiceEventEntry"));
  ActivityHelper::RefreshBattleAndCollectionActivity(27);
  EXPECT_NE(Event()->id, id);
}

}  // namespace
}  // namespace brisvane
