/*
 * Pins down calendar arithmetic, countdown texts, the frame timer and the server clock with fixed
 * inputs. The fixture puts the device in Central Europe, so local days do not begin at UTC
 * midnight. The clock tests feed SyncData through a fake host or a loopback server, then spoil the
 * sync to see which clock answers.
 */
#include "frame/base/keep_alive.h"
#include "frame/reg.h"
#include "frame/time/frame_timer.h"
#include "frame/time/sync_data.h"
#include "frame/time/time_util.h"
#include "support/engine_test.h"
#include "support/fake_host.h"
#include "support/loopback_server.h"
#include "support/time_zone.h"

namespace brisvane {
namespace {

using testing::ElementsAre;

class TimeTest : public EngineTest {
  const TimeZone zone{TimeZone::kCentralEurope};
};

TEST_F(TimeTest, DaysAreCalendarDaysInTheDevicesZone) {
  // Hours are dropped before subtracting: 10 May 15:00 to 2 January is 236 days and 9 hours, yet
  // counts as 237.
  EXPECT_EQ(TimeUtil::CalculateDays({2024, 1, 2}, {2023, 5, 10, 15}), 237);
  EXPECT_EQ(TimeUtil::CalculateDays({2024, 12, 31, 23}, {2025, 1, 1, 0, 30}), -1);
  EXPECT_EQ(TimeUtil::CalculateDays({2025, 3, 1}, {2024, 2, 29}), 366);
  EXPECT_EQ(TimeUtil::CalculateDays({2025, 3, 1, 23}, {2025, 3, 1}), 0);

  const int midnightInLondon = TimeUtil::DateTimeToUnixTimeStamp({2025, 1, 1});
  EXPECT_EQ(midnightInLondon, 1735689600);
  // UTC midnight is 01:00 here, so 3600 seconds earlier is still 1 January and one second more is
  // 31 December.
  EXPECT_TRUE(TimeUtil::IsSameDay(midnightInLondon, midnightInLondon - 3600));
  EXPECT_FALSE(TimeUtil::IsSameDay(midnightInLondon, midnightInLondon - 3601));
  EXPECT_EQ(TimeUtil::TimeFormatInMonthDay(midnightInLondon - 1), "January,1th");
}

TEST_F(TimeTest, CountdownTexts) {
  EXPECT_EQ(TimeUtil::TimeFormatInHrsMinSec(59), "00:00:59");
  EXPECT_EQ(TimeUtil::TimeFormatInHrsMinSec(90061), "25:01:01");
  const std::pair<double, const char*> cases[] = {
      {61.9, "01:01"}, {86399, "23:59:59"}, {172799, "1 day left"}, {172800, "2 days left"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(DateTimeUtil::FormatTime(seconds), text);
}

TEST_F(TimeTest, AFrameTimerTicksOnlyWhileItRuns) {
  const Handle<Node> node = Build("{}");
  FrameTimer& timer = node->Add<FrameTimer>(Json::Object({{"frameTime", 0.1}}));
  std::vector<float> ticks;
  timer.onFrameUpdated = [&ticks](float length) { ticks.push_back(length); };
  timer.Advance(1);
  timer.Play();
  timer.Advance(0.35f);
  timer.Pause();
  timer.Advance(1);
  timer.Resume();
  timer.SetAliveTo(false);
  timer.Advance(1);
  timer.SetAliveTo(true);
  EXPECT_EQ(ticks.size(), 3u);
  // The 0.35 gave three ticks and left 0.05, which must survive the pause and the switching off:
  // 0.05 + 0.06 passes 0.1.
  timer.Advance(0.06f);
  EXPECT_EQ(ticks.size(), 4u);

  ticks.clear();
  timer.ChangeFrameTime(0.004f);
  timer.Play();
  Frames();
  EXPECT_THAT(ticks, ElementsAre(0.004f));
}

TEST_F(TimeTest, TheServerClockComesFromTheHostAndIgnoresTheDevice) {
  constexpr int kSummerNoon = 1783159200;
  FakeHost::Connect().handlers["syncTimestamp"] = [](const HostArguments&) {
    Host::Send("ApplicationStart", "OnTimestampSynced", std::to_string(kSummerNoon));
    return Json();
  };
  CreateKeepAliveObject("ApplicationStart");
  CreateKeepAliveObject("SyncData");
  EXPECT_EQ(SyncData::GetServerTimestamp(), kStartTime);
  Frames(2);
  // The timestamp is 10:00 UTC, which is noon in summer time.
  EXPECT_EQ(SyncData::ServerTime(), DateTime(2026, 7, 4, 12));

  Clock::UseVirtual(5000);
  Clock::Skip(1.6);
  SyncData::OnTimestampSynced("12 o'clock");
  ExpectError("not a number");
  // Neither the device clock's jump to 5000 nor the unreadable text disturbs the sync; the 1.6
  // seconds passed count as 2.
  EXPECT_EQ(SyncData::GetServerTimestamp(), kSummerNoon + 2);
  SyncData::OnTimestampSynced("0");
  // A zero gives up the sync: the device's 5001.6 is read, cut to whole seconds.
  EXPECT_EQ(SyncData::GetServerTimestamp(), 5001);
}

TEST_F(TimeTest, TheServerClockCanComeFromTheApi) {
  LoopbackServer server;
  Reg::Domain = server.Url();
  FakeHost::Connect().answers["EUD"] = R"({"data": {"ts": 1234}})";
  server.Answer("\x01sealed");
  CreateKeepAliveObject("SyncData");
  SyncData::Instance->Request();
  Frames();
  EXPECT_EQ(server.TakeRequests().at(0).target, "//config/tssca");
  EXPECT_EQ(SyncData::GetServerTimestamp(), 1234);

  server.Answer("", 500);
  SyncData::Instance->Request();
  Frames();
  // A failed request also discards the earlier 1234 and falls back to the device's clock.
  EXPECT_EQ(SyncData::GetServerTimestamp(), kStartTime);
}

}  // namespace
}  // namespace brisvane
