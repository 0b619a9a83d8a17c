/*
 * Runs the desktop server on a temporary folder and talks to it over HTTP as the game would. Fetch
 * returns the raw body, and Ask reads it as the JSON envelope whose code and data the tests look
 * at. StartServer over the same folder stands for a restart, so whatever survives it must have
 * come from the files there.
 */
#include "host/desktop/server/api_server.h"

#include <httplib.h>

#include "engine/storage/files.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace brisvane {
namespace {

class ApiServerTest : public EngineTest {
 protected:
  ApiServerTest() { StartServer(); }

  // Replacing the value destroys the running server before the new one is built, so the two do not
  // compete for the address or the store.
  void StartServer() { server.emplace(serverFolder.Path(), Random(1)); }

  // A POST when there is a body. Paths follow a double slash, as the game's do.
  std::string Fetch(const std::string& path, const std::string& body = {}) {
    const std::string& address = server->Address();
    // The address ends in a slash, which is cut off because the paths bring their own.
    httplib::Client client(address.substr(0, address.size() - 1));
    const auto answer =
        body.empty() ? client.Get("//" + path) : client.Post("//" + path, body, "application/json");
    return answer ? answer->body : "";
  }
  // A failed request or a body that is not JSON becomes an empty Json.
  Json Ask(const std::string& path, const std::string& body = {}) {
    return Json::Parse(Fetch(path, body)).value_or(Json());
  }

  // Declared before the server so that it is destroyed after it.
  TempFolder serverFolder;
  std::optional<ApiServer> server;
};

TEST_F(ApiServerTest, AccountsSavesAndTheAddressOutliveARestart) {
  const std::string login = R"({"authType": 1, "uniqId": "a"})";
  const Json first = Ask("user/login", login)["data"];
  EXPECT_TRUE(first["isFirstLogin"].AsBool());
  // The same "a" under another kind of login is another account.
  EXPECT_NE(Ask("user/login", R"({"authType": 3, "name": "a"})")["data"]["userId"], first["userId"]);
  // An id that looks like a path is a plain key. Before anything is saved the answer has no data;
  // afterwards it gives back level 9, also after the restart.
  EXPECT_EQ(Ask("con/udd?userid=../../a").Dump(), R"({"code":0,"msg":"ok"})");
  EXPECT_EQ(Ask("con/udu?userid=../../a", R"({"data": {"currentLevel": 9}})")["code"], 0);

  const std::string address = server->Address();
  // The same random seed in another folder yields a different address, while the restarted server
  // comes back at its old one.
  EXPECT_NE(ApiServer(serverFolder.Path() + "/other", Random(1)).Address(), address);
  StartServer();
  EXPECT_EQ(server->Address(), address);
  const Json again = Ask("user/login", login)["data"];
  EXPECT_EQ(again["userId"], first["userId"]);
  EXPECT_FALSE(again["isFirstLogin"].AsBool());
  EXPECT_EQ(Ask("con/udd?userid=../../a")["data"]["currentLevel"], 9);
  EXPECT_FALSE(Ask("con/udd?userid=b").Has("data"));
}

TEST_F(ApiServerTest, ADamagedStoreIsSetAside) {
  Files::Save(serverFolder.Path() + "/server.json", "{\"sav");
  StartServer();
  EXPECT_EQ(Ask("con/udd?userid=a")["code"], 0);
  EXPECT_TRUE(Files::Exists(serverFolder.Path() + "/server.json.damaged"));
}

TEST_F(ApiServerTest, ABadRequestGetsAnErrorEnvelope) {
  // The number is the code inside the envelope. The oversized body is one byte past the limit. An
  // empty body makes Fetch send a GET, which is why user/login without one is not found rather
  // than malformed.
  const std::tuple<const char*, std::string, int> requests[] = {
      {"user/login", "{", 400},
      {"user/login", R"({"authType": 2, "uniqId": "a"})", 400},
      {"con/udu?userid=a", R"({"data": 4})", 400},
      {"con/udu?userid=a", std::string(ApiServer::kMaxBodyBytes + 1, ' '), 413},
      {"con/udd", "", 400},
      {"con/udd?userid=%FF", "", 400},
      {"level/sendMessage", R"({"userId": null, "message": "x"})", 400},
      {"level/randUserList?count=-1", "", 400},
      {"user/login", "", 404},
      {"", "", 404},
      {"media/../settings.json", "", 404},
      {"media/%2E%2E/%2E%2E/theme.json", "", 404},
  };
  for (const auto& [path, body, code] : requests) EXPECT_EQ(Ask(path, body)["code"].AsInt(), code) << path;
}

TEST_F(ApiServerTest, OpponentsAreDistinctAndHavePictures) {
  EXPECT_EQ(Ask("level/randUserList?count=3")["data"]["lists"].Size(), 3u);
  EXPECT_TRUE(Ask("level/randUser?userId=a")["data"].Has("name"));
  // Asking for far more than there are returns the whole list. Pictures are compared by content,
  // so equal sizes mean that no two opponents share one.
  const Json everyone = Ask("level/randUserList?count=9999")["data"]["lists"];
  std::set<std::string> pictures;
  for (const Json& user : everyone.Items()) {
    pictures.insert(Fetch(user["profileUrl"].AsString().substr(server->Address().size())));
  }
  EXPECT_EQ(pictures.size(), everyone.Size());
  EXPECT_THAT(pictures, testing::Each(testing::StartsWith("\x89PNG")));
}

TEST_F(ApiServerTest, ABottleReachesOthersButNotItsWriter) {
  EXPECT_EQ(Ask("level/sendMessage", R"({"userId": "ann", "message": "Ahoy"})")["code"], 0);
  const auto pickAll = [this](const std::string& user) {
    std::set<std::string> messages;
    const std::string path = "level/getMessage?userId=" + user;
    while (messages.insert(Ask(path)["data"]["messageInfo"]["message"].AsString()).second) continue;
    return messages;
  };
  EXPECT_THAT(pickAll("bob"), testing::Contains("Ahoy"));
  EXPECT_THAT(pickAll("ann"), testing::Not(testing::Contains("Ahoy")));
}

TEST_F(ApiServerTest, WheelContentIsSentUntilTheGameHasIt) {
  const Json content = Ask("content/wheelLevelContent?vid=0")["data"];
  EXPECT_GT(content["vid"].AsInt(), 4);
  EXPECT_GT(content["lists"].Size(), 0u);
  // Sending back the version just received brings code 120 in place of the lists.
  EXPECT_EQ(Ask("content/wheelLevelContent?vid=" + content["vid"].Dump())["code"], 120);
}

}  // namespace
}  // namespace brisvane
