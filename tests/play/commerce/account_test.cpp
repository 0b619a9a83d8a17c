#include "commerce/rules/login_helper.h"
#include "commerce/sync/synchronize_scr.h"
#include "engine/storage/files.h"
#include "frame/reg.h"
#include "frame/scenes/scene_navigator.h"
#include "host/desktop/server/api_server.h"
#include "story/rules/challenge_game_data.h"
#include "story/rules/game_data.h"
#include "support/commerce_test.h"
#include "support/loopback_server.h"

namespace brisvane {
namespace {

constexpr const char* kStoredUser = R"({"id": "known", "name": "Ann", "auth_type": 1})";
constexpr const char* kSyncFailed = "Sync cloud data failed.";
constexpr const char* kLoginFailed = "Login failed, please try again!";

class AccountPlayTest : public CommerceTest {
 protected:
  // The two buttons as a dialog holds them, but without a dialog's own reaction to a sign-in.
  Handle<Node> ShowButtons() {
    Node& holder = Stage::Root().AddChild("Account");
    holder.SetLayer("UI");
    Instantiate("Pieces/LoginButton", holder);
    Instantiate("Pieces/LogOutButton", holder);
    return holder;
  }

  void SignIn() {
    Tap("LoginButton");
    Tap("LoginSheet/AcceptButton");
    Wait(0.2);
  }

  void StartSignedInAt(const LoopbackServer& server) {
    options.launch.api = server.Url();
    options.prefs.Set(LoginHelper::PREF_KEY, kStoredUser);
    Start();
  }

  void Download() {
    SynchronizeScr::Instance->GetServerData();
    Wait(0.2);
    EXPECT_FALSE(SceneNavigator::Instance->IsLoading());
  }

  static Json Progress() { return SynchronizeInfo::OfThisDevice().ConvertToJson(); }

  void PauseAndResume() {
    game->SetPaused(true);
    game->SetPaused(false);
    Wait(0.2);
  }

  static int CountUploads(LoopbackServer& server) {
    return static_cast<int>(
        std::ranges::count(server.TakeRequests(), "POST", &LoopbackServer::Request::method));
  }
};

TEST_F(AccountPlayTest, SignsInAndOutAndLogsNothingPrivate) {
  ConfigureHost(R"({"loginProfile": {"email": "robin@mail.example"}})");
  Start();
  ShowButtons();
  Tap("LoginButton");
  Wait(0.5);
  RestingShot("login_sheet");
  Tap("LoginSheet/CancelButton");
  WaitForText(kLoginFailed);
  EXPECT_EQ(CountHostCalls("fail_User cancelled login"), 1);
  EXPECT_EQ(Clock::TimeScale(), 1);

  SignIn();
  const LoginUserInfo user = LoginHelper::GetLoginUserInfo().value();
  EXPECT_TRUE(user.IsFirstLogin);
  EXPECT_FALSE(Sees("LoginButton"));
  Download();
  PauseAndResume();
  Reg::PlatformAPI->ReportEvent("edit", "3", user.Email + "__Nice game");
  Reg::PlatformAPI->ReportRealTimeEvent("phone_shell", "email", user.Email);
  std::vector<std::string> logs = Log::TakeLines();
  logs.push_back(Files::Read(options.launch.dataDir + "/desktop/analytics.log").value());
  for (const std::string& secret : {user.Id, user.Email, user.ThirdPartyUserId}) {
    EXPECT_THAT(logs, testing::Each(testing::Not(testing::HasSubstr(secret))));
  }

  Tap("LogOutButton");
  Tap("NoButton");
  Tap("LogOutButton");
  Wait(0.4);
  RestingShot("logout");
  Tap("YesButton");
  EXPECT_FALSE(LoginHelper::IsLoggedIn());
  SignIn();
  EXPECT_EQ(LoginHelper::GetLoginUserInfo()->Id, user.Id);
  EXPECT_FALSE(LoginHelper::GetLoginUserInfo()->IsFirstLogin);
}

TEST_F(AccountPlayTest, AFailedOrAbandonedSignInKeepsTheUserAndLiftsTheOverlay) {
  LoopbackServer server;
  options.launch.api = server.Url();
  options.prefs.Set(LoginHelper::PREF_KEY, R"({"id": "guest", "auth_type": 3})");
  Start();
  const Handle<Node> buttons = ShowButtons();
  for (const char* answer : {R"({"code": 0, "data": {"authType": 1}})", "<html>", R"({"code": 7})"}) {
    server.Answer(answer);
    SignIn();
    EXPECT_EQ(CountHostCalls("Login failed"), 1) << answer;
    EXPECT_EQ(LoginHelper::GetLoginUserInfo()->Id, "guest");
  }

  Tap("LoginButton");
  WaitToSee("LoginSheet/AcceptButton");
  buttons->Destroy();
  Tap("LoginSheet/AcceptButton");
  Wait(0.2);
  EXPECT_FALSE(SceneNavigator::Instance->IsLoading());
  EXPECT_EQ(LoginHelper::GetLoginUserInfo()->Id, "guest");
}

TEST_F(AccountPlayTest, TheProviderFillsWhatTheServerAndTheProfileLeaveOut) {
  LoopbackServer server;
  options.launch.api = server.Url();
  Start();
  ShowButtons();
  server.Answer(R"({"code": 0, "data": {"userId": "u7"}})");
  SignIn();
  EXPECT_EQ(LoginHelper::GetLoginUserInfo()->Id, "u7");
  EXPECT_TRUE(LoginHelper::IsLoggedIn(AuthType::Facebook));
  EXPECT_THAT(LoginHelper::GetLoginUserInfo()->Email, testing::StartsWith("local-tester@"));
}

TEST_F(AccountPlayTest, WithADeadServerSignInAndSyncFailWithTheirOwnMessages) {
  options.launch.api = LoopbackServer::RefusingUrl();
  Start();
  ShowButtons();
  SignIn();
  WaitForText(kLoginFailed);
  LoginHelper::SaveUserInfo(*LoginUserInfo::Parse(kStoredUser));
  Download();
  WaitForText(kSyncFailed);
}

TEST_F(AccountPlayTest, ProgressMovesToASecondDeviceWhichMayKeepEitherSide) {
  const ApiServer server(folder.Path() + "/server", Random(1));
  options.launch.api = server.Address();
  const auto signInOn = [this](const char* device, int level, int coins) {
    options.launch.dataDir = folder.Path() + device;
    Start(level, coins);
    const Handle<Node> buttons = ShowButtons();
    SignIn();
    buttons->Destroy();
  };
  signInOn("/first", 11, 900);
  ChallengeGameData::SyncPosition(4, 2);
  CurrencyManager::AddFreeBomb(7);
  const Json uploaded = Progress();
  PauseAndResume();

  signInOn("/second", 3, 50);
  SynchronizeScr::Instance->ChooseSyncDataDialog();
  RestingShot("choose_sync");
  Tap("YesButton");
  RestingShot("select_progress");
  EXPECT_EQ(TextOf("CloudButton/Level"), "Level 11");
  EXPECT_TRUE(Sees("CloudButton/Selected"));
  Tap("SelectButton");
  WaitForText("DAY 11");
  EXPECT_EQ(Progress(), uploaded);
  PauseAndResume();
  Launch();
  EXPECT_EQ(Progress(), uploaded);

  signInOn("/third", 5, 60);
  Download();
  Tap("LocalButton");
  Tap("SelectButton");
  Wait(0.5);
  EXPECT_EQ(Coins(), 60);
  Download();
  EXPECT_EQ(TextOf("CloudButton/Level"), "Level 5");
}

TEST_F(AccountPlayTest, APauseUploadsForASignedInPlayerAndSigningOutUploadsNothing) {
  LoopbackServer server;
  StartSignedInAt(server);
  ShowButtons();
  PauseAndResume();
  EXPECT_EQ(CountUploads(server), 1);
  Tap("LogOutButton");
  Tap("LogoutConfirmDialog/YesButton");
  Wait(0.2);
  PauseAndResume();
  EXPECT_EQ(CountUploads(server), 0);
}

TEST_F(AccountPlayTest, OnlyAnEmptyCloudIsOverwrittenUnasked) {
  LoopbackServer server;
  StartSignedInAt(server);
  const Json before = Progress();
  for (const char* empty : {R"({"code": 0})", R"({"data": {"bombCount": 3}})"}) {
    server.Answer(empty);
    Download();
    EXPECT_EQ(CountUploads(server), 1) << empty;
  }
  for (const char* broken : {"<html>", R"({"code": 5})", R"({"data": "x"})", R"({"data": {"level": "x"}})",
                             R"({"data": {"level": 9, "challengeWinTime": "soon"}})"}) {
    server.Answer(broken);
    Download();
    EXPECT_EQ(CountHostCalls(R"("get_server","failed")"), 1) << broken;
  }
  server.Answer(R"({"data": {"level": 12}})");
  Download();
  Download();
  EXPECT_THAT(OpenDialogs(), testing::ElementsAre("SelectProgressDialog"));
  Back();
  EXPECT_EQ(CountUploads(server), 0);
  EXPECT_EQ(Progress(), before);
}

TEST_F(AccountPlayTest, TheChoiceComparesTheFurthestLevelAndClampsTheCloud) {
  LoopbackServer server;
  StartSignedInAt(server);
  // The local side is the furthest level while the first is replayed; a tie goes to the cloud.
  const std::tuple<int, const char*, const char*, const char*> choices[] = {
      {3, R"({"data": {"currentLevel": 2}})", "LocalButton", "Level 3"},
      {1, R"({"data": {"currentLevel": 0}})", "CloudButton", "Level 1"},
  };
  for (const auto& [furthest, cloud, preselected, shown] : choices) {
    GameData::SyncCurrentLevel(furthest);
    GameData::TryGotoLevel(1);
    server.Answer(cloud);
    Download();
    EXPECT_EQ(TextOf(fmt::format("{}/Level", preselected)), shown) << cloud;
    EXPECT_TRUE(Sees(fmt::format("{}/Selected", preselected))) << cloud;
    Tap("SelectProgressDialog/CloseButton");
  }

  server.Answer(
      R"({"data": {"currentLevel": 1e30, "diamondCount": -5, "bombCount": -1, "challengeDay": 99999}})");
  Download();
  Tap("SelectButton");
  Wait(1);
  EXPECT_EQ(GameData::CurrentLevel, GameData::GetLevelsCount());
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(CurrencyManager::GetFreeBombCount(), 0);
  EXPECT_EQ(GameData::SideStoryCurrentLevel, 1);
  EXPECT_TRUE(
      ChallengeGameData::GetLevelInfoByOrder(ChallengeGameData::CurrentDay, ChallengeGameData::CurrentLevel));
}

}  // namespace
}  // namespace brisvane
