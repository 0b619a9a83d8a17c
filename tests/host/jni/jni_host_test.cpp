/*
 * Runs JniHost against a real JVM started inside the test process, with the Java side taken from a
 * jar. Calls go through the platform interface into Java, and results, exceptions and late answers
 * come back the same way. After each test the run is ended and the error log must be empty.
 */
#include "host/jni/jni_host.h"

#include <gmock/gmock.h>

#include "frame/base/keep_alive.h"
#include "frame/host/android_api.h"
#include "frame/reg.h"
#include "frame/time/sync_data.h"

// The JVM raises and handles faults of its own, and frees nothing at exit.
extern "C" const char* __asan_default_options() { return "handle_segv=0:detect_leaks=0"; }

namespace brisvane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

JNIEnv* StartJvm() {
  // The options take pointers to writable characters, so both strings must live until the JVM has
  // been created. The second makes it check JNI calls as they happen.
  std::string classPath = "-Djava.class.path=" TEST_HOST_JAR;
  std::string checks = "-Xcheck:jni";
  JavaVMOption options[] = {{classPath.data()}, {checks.data()}};
  JavaVMInitArgs arguments{JNI_VERSION_1_6, std::size(options), options, JNI_FALSE};
  JavaVM* machine = nullptr;
  void* env = nullptr;
  if (JNI_CreateJavaVM(&machine, &env, &arguments) != JNI_OK) throw std::runtime_error("Cannot start a JVM");
  return static_cast<JNIEnv*>(env);
}

class JniHostTest : public testing::Test {
 protected:
  JniHostTest() {
    // A process can hold one JVM, so all tests share it. The environment belongs to the thread
    // that created it.
    static JNIEnv* const env = StartJvm();
    Clock::UseVirtual(1000);
    Host::Connect(std::make_shared<JniHost>(*env));
    api.Initialize();
  }
  ~JniHostTest() override {
    App::EndRun();
    EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
  }

  IPlatformAPI& api = *Reg::PlatformAPI;
};

TEST_F(JniHostTest, PassesEachTypeBothWays) {
  api.ReportEvent("a", "", "c");
  // Java joins the three texts with bars, so the doubled bar shows that the empty one arrived.
  // Negative numbers check the sign in both directions.
  EXPECT_EQ(api.GetUserKeyword(), "a||c");
  api.ShowFaq(-7);
  EXPECT_EQ(api.GetUserKeyword(), "faq -7");
  EXPECT_EQ(api.GetColorHintMarkTestGroup(), -3);
  EXPECT_TRUE(api.IsNoAdsPriceSku("remove_ads"));
  EXPECT_FALSE(api.IsNoAdsPriceSku("coins"));
  EXPECT_EQ(api.GetLaunchURLString(), "");
}

TEST_F(JniHostTest, KeepsEveryLetterOfAText) {
  // The letters take two, three and four bytes, and the zero is added separately because a literal
  // would end there. JNI's own UTF-8 variant encodes the last two differently. Java's 4 counts
  // letters; UTF-16 would have five units.
  const std::string text = std::string("é€😀") + '\0';
  EXPECT_EQ(api.eud(text), "4" + text + "🔑");
}

TEST_F(JniHostTest, AMissingClassLeavesTheFallbacks) {
  EXPECT_THAT(Log::TakeLines(), testing::Contains("API initialize failed!"));
  EXPECT_NO_THROW(api.ReportEventByFireBase("name", "{}"));
  EXPECT_TRUE(api.IsNotificationOn());
}

TEST_F(JniHostTest, JavaExceptionsReachTheCallerAndLeaveTheHostUsable) {
  EXPECT_THAT([&] { api.BuyCoin("pack"); }, ThrowsMessage<HostError>(HasSubstr("no billing for pack")));
  EXPECT_THAT([&] { api.GetSkuPrice("pack"); }, ThrowsMessage<HostError>(HasSubstr("no price")));
  EXPECT_THAT([&] { api.RateUs(); }, ThrowsMessage<HostError>(HasSubstr("NoSuchMethodError")));
  // JNI forbids most calls while an exception is pending, so this ordinary call shows that each
  // one was cleared.
  EXPECT_EQ(api.GetColorHintMarkTestGroup(), -3);
}

TEST_F(JniHostTest, AnAnswerFromAnotherThreadWaitsForTheNextFrame) {
  CreateKeepAliveObject("ApplicationStart");
  api.SyncTime();
  EXPECT_EQ(SyncData::GetServerTimestamp(), 1000);
  // The answer is held until a frame runs; before that the time is still the virtual clock's 1000.
  App::Step(App::kFrameTime);
  EXPECT_EQ(SyncData::GetServerTimestamp(), 1800000000);
}

}  // namespace
}  // namespace brisvane
