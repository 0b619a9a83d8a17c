#include <chrono>

#include "frame/base/keep_alive.h"
#include "frame/game_hooks.h"
#include "frame/lifecycle/application_start.h"
#include "frame/lifecycle/feedback_utils.h"
#include "support/engine_test.h"
#include "support/fake_host.h"

namespace brisvane {
namespace {

using testing::ElementsAre;
using Pairs = ApplicationStart::Pairs;

class LifecycleTest : public EngineTest {
 protected:
  LifecycleTest() { CreateKeepAliveObject("ApplicationStart"); }

  static void PlayThenPause(double seconds) {
    Clock::Skip(seconds);
    App::SetPaused(true);
    Clock::Skip(1000);
    App::SetPaused(false);
  }

  FakeHost& host = FakeHost::Connect();
};

TEST_F(LifecycleTest, TheLaunchLinkIsAnnouncedOnce) {
  host.answers["getLaunchURLString"] = "brisvane://GiftCode?code=AB12";
  std::vector<std::string> heard;
  ApplicationStart& start = *ApplicationStart::Instance;
  start.InterAppAction.Add(
      &start, [&heard](const std::string& command, const ApplicationStart::Parameters& parameters) {
        heard.push_back(command + " " + *ApplicationStart::FindParameter(parameters, "code"));
      });
  start.TryCheck();
  start.TryCheck();
  EXPECT_THAT(heard, ElementsAre("GiftCode AB12"));
}

TEST_F(LifecycleTest, QueriesAreSplitButNotUnescaped) {
  const std::pair<std::string, ApplicationStart::Parameters> cases[] = {
      {"", std::nullopt},
      {"/path?", std::nullopt},
      {"??a=%20&&A=1#end", Pairs{{"a", "%20"}, {"A", "1"}}},
      {"?a=1&a=2;b", Pairs{{"a", "1,2"}, {"b", ""}}},
      {"?k=v=w&j==w&==", Pairs{{"k", "v=w"}, {"j", "w"}}},
      {"?z=1&b=2&z=3", Pairs{{"z", "1,3"}, {"b", "2"}}},
  };
  ApplicationStart& start = *ApplicationStart::Instance;
  for (const auto& [query, parameters] : cases) {
    EXPECT_TRUE(start.ParseOpenUrl("brisvane://open" + query));
    EXPECT_EQ(start.OpenParameters, parameters) << query;
  }
  EXPECT_FALSE(start.ParseOpenUrl("brisvane:///path?a=1"));
  EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
  EXPECT_FALSE(start.ParseOpenUrl("giftcode?code=1"));
  ExpectError("launch link");
  EXPECT_EQ(start.OpenCommand, "");
  EXPECT_FALSE(start.OpenParameters);
}

// Anything may send a launch link: one of many keys must not keep the game from starting.
TEST_F(LifecycleTest, ALinkWithManyKeysIsReadQuickly) {
  constexpr int kKeys = 100'000;
  std::string link = "brisvane://open?";
  for (int key = 0; key < kKeys; ++key) link += fmt::format("k{}=1&", key);
  link += "k7=2";
  ApplicationStart& start = *ApplicationStart::Instance;
  const auto began = std::chrono::steady_clock::now();
  ASSERT_TRUE(start.ParseOpenUrl(link));
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(4));
  ASSERT_EQ(start.OpenParameters->size(), static_cast<size_t>(kKeys));
  EXPECT_EQ(start.OpenParameters->back(), (std::pair<std::string, std::string>("k99999", "1")));
  EXPECT_EQ(*ApplicationStart::FindParameter(start.OpenParameters, "k7"), "1,2");
}

TEST_F(LifecycleTest, PausingUploadsForAFacebookUserOnly) {
  int uploads = 0;
  GameHooks::Get().uploadProgress = [&uploads] { ++uploads; };
  PlayThenPause(1);
  GameHooks::Get().isFacebookUser = [] { return true; };
  PlayThenPause(1);
  EXPECT_EQ(uploads, 1);
}

TEST_F(LifecycleTest, ForegroundTimeAddsUpUntilItPassesTenSeconds) {
  for (const double seconds : {6.0, 7.5, 10.0}) PlayThenPause(seconds);
  EXPECT_THAT(FakeHost::TakeCalls(), ElementsAre(R"(sendRealTimeEvents("activity_time","13",""))"));
}

TEST_F(LifecycleTest, FeedbackTravelsOnOneLine) {
  FeedbackUtils::Feedback("12", "Ann", "one\ntwo");
  EXPECT_THAT(FakeHost::TakeCalls(), ElementsAre(R"(sendEvents("edit","12","Ann__one two"))"));
}

}  // namespace
}  // namespace brisvane
