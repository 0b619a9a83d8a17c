/*
 * Sends requests to a server on the loopback and checks what the callbacks are given. Send starts
 * a transfer and returns; the response is delivered later, while frames run. Failures reach the
 * callback too, as a response that is not IsOk and gives its reason in error. The fixture collects
 * responses, Fetch returns the one to its request, and Stalled leaves a transfer half finished.
 */
#include "engine/net/http.h"

#include "engine/net/network.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class HttpTest : public EngineTest {
 protected:
  Http::Callback Keep() {
    return [this](const HttpResponse& response) { responses.push_back(response); };
  }

  HttpResponse Fetch(HttpRequest request) {
    responses.clear();
    Http::Send(&owner, std::move(request), Keep());
    // Send must return before the callback runs, even for a request that is refused outright.
    EXPECT_THAT(responses, IsEmpty());
    Frames();
    return responses.at(0);
  }

  // A request of which half the answer has come.
  Handle<HttpTransfer> Stalled() {
    responses.clear();
    server.Answer("1234");
    server.Stall();
    Http::SetPatience(0);
    // The loop below polls until two of the four bytes have come, so a test starts from a transfer
    // that is truly under way.
    const auto transfer = Http::Send(&owner, {.url = server.Url()}, Keep());
    while (transfer->Progress() < 0.5f) Http::Poll();
    return transfer;
  }

  LoopbackServer server;
  Mortal owner;
  std::vector<HttpResponse> responses;
};

TEST_F(HttpTest, SendsEachKindOfRequest) {
  const std::string binary("a\0b", 3);
  server.Answer(binary);
  // Url ends in a slash, so the target seen is //x?y=1. The body of a GET is not sent.
  const HttpResponse response =
      Fetch({.url = server.Url() + "/x?y=1", .headers = {{"Note", "hi"}}, .body = "unsent"});
  EXPECT_TRUE(response.IsOk());
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, binary);
  Fetch({.url = server.Url(), .method = HttpMethod::Post, .body = binary});
  Fetch({.url = server.Url(), .method = HttpMethod::Put, .body = binary});
  Fetch({.url = server.Url(),
         .method = HttpMethod::Post,
         .form = {{"a", "1"}, {"b", "2", "b.png", "image/png"}}});

  auto seen = server.TakeRequests();
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].method + seen[0].target + seen[0].headers["Note"] + seen[0].body, "GET//x?y=1hi");
  EXPECT_EQ(seen[1].method + seen[1].body, "POST" + binary);
  EXPECT_EQ(seen[2].method + seen[2].body, "PUT" + binary);
  // Each field reads name, file name, type, content; a plain one leaves the middle two empty.
  EXPECT_THAT(seen[3].form, testing::ElementsAre("a:::1", "b:b.png:image/png:2"));
}

TEST_F(HttpTest, RefusesWhatIsUnsafeOrOutOfReach) {
  const std::string secret = DataFolder::PathOf("secret");
  Files::Save(secret, "key");
  server.Answer("12345");
  // In turn: a local file, no address, a refused connection, a line break that would add a second
  // header, and 5 bytes where 4 are allowed. None may leave a partial body.
  const HttpRequest requests[] = {{.url = "file://" + secret},
                                  {.url = ""},
                                  {.url = LoopbackServer::RefusingUrl()},
                                  {.url = server.Url(), .headers = {{"Note", "a\r\nOther: b"}}},
                                  {.url = server.Url(), .maxAnswerBytes = 4}};
  for (const HttpRequest& request : requests) {
    const HttpResponse response = Fetch(request);
    EXPECT_FALSE(response.IsOk()) << request.url;
    EXPECT_EQ(response.body, "");
  }
  server.Answer("busy", 503);
  EXPECT_THAT(Fetch({.url = server.Url()}).error, HasSubstr("503"));
  for (const std::string& target : {"file://" + secret, server.Url()}) {
    server.RedirectTo(target);
    EXPECT_FALSE(Fetch({.url = server.Url()}).IsOk()) << target;
  }
}

TEST_F(HttpTest, AStalledRequestEndsByTimeOutAbortOrGoingOffline) {
  Stalled();
  // The limit lies between 14.9 and 15.1 seconds.
  Wait(14.9);
  EXPECT_THAT(responses, IsEmpty());
  Wait(0.2);
  EXPECT_THAT(responses.at(0).error, HasSubstr("timeout"));

  const auto transfer = Stalled();
  transfer->Abort();
  Frames();
  EXPECT_THAT(responses.at(0).error, HasSubstr("aborted"));
  EXPECT_FALSE(transfer);

  Stalled();
  Network::SetReachable(false);
  App::StepPaused();
  EXPECT_THAT(responses.at(0).error, HasSubstr("No network"));
  // Forgets the earlier requests, so the check at the end shows that nothing was sent while
  // offline.
  server.TakeRequests();
  EXPECT_THAT(Fetch({.url = server.Url()}).error, HasSubstr("No network"));
  EXPECT_THAT(server.TakeRequests(), IsEmpty());
}

TEST_F(HttpTest, ACallbackMayEndItsOwnerAndSendAgain) {
  auto shortLived = std::make_unique<Mortal>();
  Http::Send(shortLived.get(), {.url = server.Url()}, [&](const HttpResponse&) {
    // This ends the owner while its callback runs. The other request of that owner must then stay
    // silent, and the one sent from here has a second frame to arrive in.
    shortLived.reset();
    Http::Send(&owner, {.url = server.Url()}, Keep());
  });
  Http::Send(shortLived.get(), {.url = server.Url()}, [](const HttpResponse&) { ADD_FAILURE(); });
  Frames(2);
  EXPECT_EQ(responses.size(), 1u);
  EXPECT_FALSE(Http::IsBusy());
}

TEST_F(HttpTest, QuittingLetsAnUploadFinish) {
  Http::Send(&owner, {.url = server.Url()}, Keep());
  Http::Send(&owner, {.url = server.Url(), .method = HttpMethod::Post, .body = "progress"}, Keep());
  Restart();
  // The GET is dropped although it was sent first, and neither callback runs.
  EXPECT_THAT(server.TakeRequests(),
              testing::ElementsAre(testing::Field(&LoopbackServer::Request::body, "progress")));
  EXPECT_THAT(responses, IsEmpty());
}

TEST_F(HttpTest, DownloadsPicturesAndFiles) {
  std::vector<PictureRef> pictures;
  const std::string path = DataFolder::PathOf("media/picture");
  const auto fetchBoth = [&] {
    Http::GetPicture(&owner, {.url = server.Url()},
                     [&](const HttpResponse&, PictureRef got) { pictures.push_back(got); });
    Http::Download(&owner, server.Url(), path, Keep());
    Frames();
  };
  const std::string png = Files::Read(Content::FilePath("Art/ui/panel.png")).value();
  // A 404 yields no picture and no file even when its body is a PNG. The picture callback still
  // runs, with null, as it does for a body that is no picture; hence three entries.
  server.Answer(png, 404);
  fetchBoth();
  EXPECT_FALSE(Files::Exists(path));
  server.Answer("no picture");
  fetchBoth();
  server.Answer(png);
  fetchBoth();
  EXPECT_THAT(pictures, testing::ElementsAre(nullptr, nullptr, testing::NotNull()));
  EXPECT_EQ(Files::Read(path), png);
}

}  // namespace
}  // namespace engine
