#include <filesystem>

#include "engine/core/digest.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "frame/game_hooks.h"
#include "frame/net/api_calls.h"
#include "frame/net/simple_cache.h"
#include "support/engine_test.h"
#include "support/fake_host.h"
#include "support/loopback_server.h"

namespace brisvane {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;

class ApiTest : public EngineTest {
 protected:
  ApiTest() {
    Reg::Domain = server.Url();
    // EUD opens an encoded answer and EUDD closes a body before it is posted. The prefix "sealed "
    // makes it visible in a request that the text went through the host.
    host.handlers["EUD"] = [](const HostArguments& text) {
      return DecodeBase64(text[0].AsString()).value_or("");
    };
    host.handlers["EUDD"] = [](const HostArguments& text) { return "sealed " + text[0].AsString(); };
  }

  // A call whose callbacks write down what they get.
  template <class Call = ApiRandomUser>
  Call Make() {
    // The callbacks append instead of assigning, so a callback that runs twice, or two that run
    // for one request, shows up in the outcome.
    Call call(&owner);
    call.OnSuccess = [this](const std::string& data) { outcome += "success " + data; };
    call.OnCacheRestore = [this](const std::string& data) { outcome += "cached " + data; };
    call.OnError = [this](const std::string& msg, int code) {
      outcome += fmt::format("error {} {}", code, msg);
    };
    call.OnOtherParm = [this](const HttpClient& client, int) {
      outcome += fmt::format(", status {}", client.Status);
    };
    return call;
  }

  // Lets frames pass so that waiting callbacks can run, then empties the string for the next
  // request.
  std::string Outcome() {
    Frames();
    return std::exchange(outcome, "");
  }

  std::string Send(const BaseAPI& call, int vid = 1) {
    call.SendRequest(HttpClientBuilder().Path("content").Param("vid", vid));
    return Outcome();
  }

  FakeHost& host = FakeHost::Connect();
  LoopbackServer server;
  Mortal owner;
  std::string outcome;
};

TEST_F(ApiTest, BuildsAddressesInOrderWithEscapedValues) {
  HttpClientBuilder builder("https://host/");
  // Path puts a slash before each part and the base keeps its own, which gives the double slash.
  // The same slash pair appears in the request targets further down.
  EXPECT_EQ(builder.Path("a").Path("b/c").Build(), "https://host//a/b/c");
  // Passing true leaves out vid but keeps the question mark, even when no other parameter follows.
  EXPECT_EQ(builder.Param("vid", 3).Build(true), "https://host//a/b/c?");
  EXPECT_EQ(builder.Param("id", "x&y=é ").Param("e", "").Build(),
            "https://host//a/b/c?vid=3&id=x%26y%3D%C3%A9%20&e=");
  EXPECT_THAT(builder.Build(true), HasSubstr("?id="));
  // A name can be given only once; a second vid throws instead of replacing the first.
  EXPECT_THROW(builder.Param("vid", 4), std::invalid_argument);
  EXPECT_EQ(ContentTypeUtil::GetFileContentType("a.b/Face.JPG"), "image/jpeg");
}

TEST_F(ApiTest, TheEnvelopeDecidesTheOutcomeAndOnlySuccessIsCached) {
  // The order matters, because the calls share an address and save what succeeds. The failures
  // come first, and each is followed by a fresh answer, which shows that none was cached. The last
  // answer, "unasked", is never fetched since the success before it is served from the cache.
  const std::tuple<const char*, int, const char*> cases[] = {
      {R"({"code":2,"msg":"x"})", 200, "error 2 x"}, {"", 200, "error 0 Data is empty!"},
      {"<html>", 200, "error 0 parse error"},        {"[1]", 200, "error 0 parse error"},
      {"{}", 502, "error 0 HTTP error 502"},         {R"({"data":1})", 200, R"(success {"data":1})"},
      {"unasked", 200, "cached {\"data\":1}\n"},
  };
  auto call = Make();
  call.IsSaveCache = true;
  for (const auto& [answer, status, expected] : cases) {
    server.Answer(answer, status);
    EXPECT_EQ(Send(call), expected);
  }
  EXPECT_THAT(FakeHost::TakeCalls("sendRealTimeEvents"),
              testing::AllOf(testing::SizeIs(2), Each(R"(sendRealTimeEvents("api","parse error",""))")));
}

TEST_F(ApiTest, ARefusedOrSilentServerIsAnError) {
  server.Stall();
  Http::SetPatience(0);
  // The call object is gone at the end of this statement, yet its error callback runs about 15
  // seconds later, so a request must not depend on the call that made it.
  Make().Request(1);
  Wait(14.9);
  EXPECT_EQ(outcome, "");
  Wait(0.2);
  EXPECT_EQ(Outcome(), "error 0 Request timeout");

  Http::SetPatience(10);
  Reg::Domain = LoopbackServer::RefusingUrl();
  EXPECT_THAT(Send(Make()), MatchesRegex("error 0 .*connect.*"));
}

TEST_F(ApiTest, EncodedAnswersAreCheckedDecodedButPassedOnEncoded) {
  const auto call = Make<ApiGetServerData>();
  EXPECT_EQ(Send(call), "success " + EncodeBase64("{}"));
  server.Answer(R"({"code":7,"msg":"x"})");
  // This kind of call also runs OnOtherParm after a server error, which adds the status. The
  // random user call in the envelope test adds none.
  EXPECT_EQ(Send(call), "error 7 x, status 200");
  host.handlers.erase("EUD");
  EXPECT_EQ(Send(call), "error 1 encode fail");
}

TEST_F(ApiTest, ACachedAnswerServesAnyVersionUntilItExpiresOrIsReplaced) {
  auto call = Make();
  call.IsSaveCache = true;
  call.Expired = 100;
  Send(call);
  FakeHost::TakeCalls();
  // Asking with vid 2 finds the answer saved under vid 1, because the version is no part of the
  // cache entry's identity.
  EXPECT_EQ(Send(call, 2), "cached {}\n");
  EXPECT_THAT(FakeHost::TakeCalls(), IsEmpty());
  Clock::Skip(101);
  EXPECT_EQ(Send(call), "success {}");

  auto forced = call;
  forced.ForceRequest = true;
  server.Answer("{ }");
  // A forced request skips reading the cache but still writes to it, so the next ordinary call
  // gets the new text.
  Send(forced);
  EXPECT_EQ(Send(call), "cached { }\n");
  server.Answer("garbage");
  // A forced request that fails also drops the old entry. Otherwise the next call would be served
  // "{ }" and not the error.
  Send(forced);
  EXPECT_EQ(Send(call), "error 0 parse error");
}

// Only the host can open an encoded answer, and a cache hit must cost neither it nor the network.
TEST_F(ApiTest, ADamagedCachedAnswerIsAskedForAgainAndAWholeOneCostsNothing) {
  auto plain = Make();
  auto encoded = Make<ApiGetServerData>();
  const std::pair<BaseAPI*, std::string> calls[] = {{&plain, R"({"data":1})"},
                                                    {&encoded, EncodeBase64(R"({"data":1})")}};
  server.Answer(R"({"data":1})");
  for (const auto& [call, data] : calls) {
    SCOPED_TRACE(data);
    call->IsSaveCache = true;
    // Both calls use the same address and hence the same entry. Without clearing it, the encoded
    // call would start from the plain call's answer.
    SimpleCache::Instance().ClearCache(
        BaseAPI::GetCacheFileName(HttpClientBuilder().Path("content").Param("vid", 1)));
    for (const char* damage : {R"({"da)", "\x93\x02\xff\x10", "eyJk!XRh"}) {
      Send(*call);
      std::vector<std::filesystem::path> entries;
      for (const auto& entry : std::filesystem::directory_iterator(DataFolder::PathOf("HttpCache"))) {
        // The folder also holds "dic", which is not an answer. What remains must be the single
        // entry to damage.
        if (entry.path().filename() != "dic") entries.push_back(entry.path());
      }
      ASSERT_EQ(entries.size(), 1u);
      Files::Save(entries[0], damage);
      // Drops the requests made so far, so the count below covers only the repair. A damaged entry
      // costs one request and is saved again, and the send after that is a pure cache hit.
      server.TakeRequests();
      EXPECT_EQ(Send(*call), "success " + data);
      EXPECT_EQ(server.TakeRequests().size(), 1u);
      FakeHost::TakeCalls();
      EXPECT_EQ(Send(*call), "cached " + data + "\n");
      EXPECT_THAT(FakeHost::TakeCalls(), IsEmpty());
      EXPECT_THAT(server.TakeRequests(), IsEmpty());
    }
  }
}

TEST_F(ApiTest, EachCallReachesItsEndpointAndLogsNothingPrivate) {
  host.answers["getHttpHeader"] = "aGk=";
  server.Answer(R"({"data":"secret"})");
  // With no user logged in this call sends nothing and reports nothing, so the list of requests
  // below holds only one post to udu.
  Make<ApiPostUserData>().Request("nobody is logged in");
  EXPECT_EQ(Outcome(), "");
  // The same word serves as user id, body, name and answer, so a log line that quotes any of them
  // fails the last check.
  GameHooks::Get().loginUserId = [] { return "secret"; };
  Make<ApiPostUserData>().Request("secret");
  Make<ApiGetServerData>().Request("secret");
  Make<ApiRandomUser>().Request(20);
  Make<ApiUserLogin>().Request({.Name = "secret", .authType = AuthType::Guest});
  Frames();

  std::vector<std::string> seen;
  for (auto& request : server.TakeRequests()) {
    EXPECT_EQ(request.headers["Basic-Info"], "aGk=");
    seen.push_back(request.method + request.target + " " + request.headers["Content-Type"] + " " +
                   request.body);
  }
  EXPECT_THAT(
      seen, ElementsAre("POST//con/udu?userid=secret application/json sealed secret",
                        "GET//con/udd?userid=secret  ", "GET//level/randUserList?count=20  ",
                        R"(POST//user/login application/json {"authType":3,"name":"secret","lastName":""})"));
  EXPECT_THAT(Log::TakeLines(), Each(Not(HasSubstr("secret"))));
}

TEST_F(ApiTest, AFacebookLoginNamesTheStoredUserIfThereIsOne) {
  const LoginUserInfo user{.FirstName = "A",
                           .LastName = "B",
                           .Picture = "p",
                           .authType = AuthType::Facebook,
                           .ThirdPartyUserId = "9",
                           .Email = "e"};
  // The closing brace is left off so that both cases can share the text. The stored user's id is
  // added at the end only when there is one.
  const std::string body =
      R"({"authType":1,"uniqId":"9","firstName":"A","lastName":"B","profileUrl":"p","email":"e","isFirstLogin":false)";
  EXPECT_EQ(ApiUserLogin::ConvertBody(user), body + "}");
  GameHooks::Get().loginUserId = [] { return "u1"; };
  EXPECT_EQ(ApiUserLogin::ConvertBody(user), body + R"(,"userId":"u1"})");
}

TEST_F(ApiTest, APostWithoutABodyFailsUnsent) {
  auto call = Make();
  call.OnPost = [this] { outcome += "posting, "; };
  call.SendRequest(HttpClientBuilder().Method(HttpMethod::Post));
  // OnPost runs before the body is checked, so it is called even for a post that is never sent.
  EXPECT_EQ(Outcome(), "posting, error 0 Request body is empty!");
  EXPECT_THAT(server.TakeRequests(), IsEmpty());
  call.SendRequest(HttpClientBuilder().Method(HttpMethod::Post).MultiPartBody({"a", "1"}));
  EXPECT_EQ(Outcome(), "posting, success {}");
}

}  // namespace
}  // namespace brisvane
