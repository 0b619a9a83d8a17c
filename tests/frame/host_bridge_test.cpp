#include "engine/core/digest.h"
#include "frame/base/keep_alive.h"
#include "frame/game_hooks.h"
#include "frame/host/bridge_checker.h"
#include "frame/host/default_api.h"
#include "frame/reg.h"
#include "frame/storage/cplayer_prefs.h"
#include "support/engine_test.h"
#include "support/fake_host.h"

namespace brisvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using HostBridgeTest = EngineTest;

TEST_F(HostBridgeTest, WithoutAHostEveryQuestionHasItsFallback) {
  AndroidAPI api;
  api.Initialize();
  EXPECT_THAT(Log::TakeLines(), ElementsAre("API initialize failed!"));
  EXPECT_TRUE(api.IsNotificationOn());
  EXPECT_EQ(api.GetValueByRemoteKey("k", 7), 7);
  EXPECT_EQ(api.GetAppName(), "Brisvane");
  EXPECT_EQ(api.GetVersionName(), ApplicationVersion());
  EXPECT_EQ(api.GetHttpHeader() + api.GetTestConfig() + api.GetConfigString(true) + api.eudd("{}"), "");
  EXPECT_FALSE(api.TryVerifyGiftCode("AB12"));
}

TEST_F(HostBridgeTest, ConnectingStopsAtTheFirstMissingClass) {
  FakeHost::Connect({"com.brisvane.mobile.analytics.AnalyticsHelper"});
  Reg::PlatformAPI->RateUs();
  Reg::PlatformAPI->ReportEvent("a", "b", "c");
  Reg::PlatformAPI->PrintLog("its class is there, but comes later");
  EXPECT_THAT(FakeHost::TakeCalls(), ElementsAre("rateUs()"));
}

TEST_F(HostBridgeTest, ArgumentsGoInTheFormTheHostDeclares) {
  FakeHost::Connect().answers = {{"getValueByKey", 0}, {"EUDD", "sealed"}};
  GameHooks::Get().currentLevel = [] { return 12; };
  GameHooks::Get().diamondCount = [] { return 340; };
  IPlatformAPI& api = *Reg::PlatformAPI;
  api.GetConfigString(true);
  EXPECT_EQ(api.GetValueByRemoteKey("k", 7), 0);
  api.SetIsNotificationOn(false);
  api.SendTrfMtLog("clk", 201, "key", "pkg");
  api.RecordCurLevelFailureTimes();
  EXPECT_FALSE(api.TryVerifyGiftCode(""));
  EXPECT_TRUE(api.TryVerifyGiftCode("AB12"));
  EXPECT_EQ(api.eudd("private"), "sealed");
  EXPECT_THAT(
      FakeHost::TakeCalls(),
      ElementsAre(R"(getConfigString("","12","340","","","","","","","","True"))", R"(getValueByKey("k"))",
                  "setIsNotificationOn(0)", R"(sendTrfMtLog("clk","201","key","pkg"))",
                  "recordCurLevelFailureTimes(12)", R"(verifyGiftCode("AB12"))", R"(logMsg("eudd："))",
                  R"(EUDD("private"))", R"(logMsg("eudd after："))"));
}

TEST_F(HostBridgeTest, MessagesArriveNextFrameWhileTheirReceiverLives) {
  auto owner = std::make_unique<Mortal>();
  std::vector<std::string> heard;
  Host::Listen(owner.get(), "Shop", "Paid", [&](const std::string& sku) {
    heard.push_back(sku);
    owner.reset();
  });
  Host::Send("Ads", "Paid", "for another object");
  Host::Send("Shop", "Paid", "pack");
  Host::Send("Shop", "Paid", "too late");
  EXPECT_TRUE(heard.empty());
  Frames();
  EXPECT_THAT(heard, ElementsAre("pack"));
}

TEST_F(HostBridgeTest, TheFirstKeywordIsKeptAndTheTestGroupAlwaysRead) {
  FakeHost& host = FakeHost::Connect();
  int checks = 0;
  GameHooks::Get().checkTestStrategy = [&checks] { ++checks; };
  for (const char* keyword : {"", "escape", "later"}) {
    host.answers["getUserKeyword"] = keyword;
    BridgeChecker::Check();
  }
  EXPECT_EQ(CPlayerPrefs::GetString("launcher_keyword"), "escape");
  EXPECT_EQ(FakeHost::TakeCalls().size(), 2u);
  EXPECT_EQ(checks, 3);
}

TEST_F(HostBridgeTest, AToastIsTheGamesOwn) {
  CreateKeepAliveObjects();
  Reg::PlatformAPI->ShowToast("Ads Not Ready!");
  Frames();
  EXPECT_TRUE(std::ranges::any_of(Stage::Root().AllBelow<Text>(),
                                  [](const Text* text) { return text->GetText() == "Ads Not Ready!"; }));
}

TEST_F(HostBridgeTest, TheStubNeverCallsAHost) {
  FakeHost::Connect();
  DefaultAPI api;
  api.Initialize();
  api.BuyCoin("pack");
  api.ReportEvent("a", "b", "c");
  EXPECT_THAT(Log::TakeLines(), Contains("ReportEvent:a, b, c"));
  EXPECT_EQ(Json::Parse(DecodeBase64(api.GetHttpHeader()).value())->Size(), 9u);
  EXPECT_TRUE(FakeHost::TakeCalls().empty());
}

}  // namespace
}  // namespace brisvane
