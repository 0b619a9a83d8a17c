/*
 * Answers API requests from the shipped world and a saved state. Answer finds the handler for a
 * route; the handler checks its input, changes the state if need be, and wraps the outcome in an
 * envelope with "code" and "msg". A change that cannot be saved is answered with kCannotSave
 * instead of success. The handlers share the state and the random source without a lock of their
 * own, so calls must come one at a time, as ApiServer sees to with its mutex.
 */
#include "host/desktop/server/api_service.h"

#include <ctime>

#include "engine/core/digest.h"
#include "engine/storage/files.h"
#include "frame/net/login_user_info.h"

namespace brisvane {
namespace {

constexpr size_t kMaxNameBytes = 128;
constexpr size_t kMaxMessageBytes = 2000;
constexpr size_t kIdDigits = 16;
constexpr size_t kKeptBottles = 100;
constexpr int kFirstBottleId = 1001;
// The game keeps its shipped puzzles for any version below this.
constexpr int kLowestContentVersion = 5;
constexpr size_t kVersionDigits = 6;

Json Success() { return Json::Object({{"code", 0}, {"msg", "ok"}}); }

Json Success(Json data) {
  Json envelope = Success();
  envelope.Set("data", std::move(data));
  return envelope;
}

Json BadRequest() { return ApiService::Refusal(ApiService::kBadRequest, "Bad request"); }
Json CannotSave() { return ApiService::Refusal(ApiService::kCannotSave, "Cannot save"); }

// Accepts non-empty text within the limit, counted in bytes and not in letters. Writing the value
// out and parsing it again must give the same value.
bool IsText(const Json& value, size_t maxBytes = kMaxNameBytes) {
  const size_t length = value.AsString().size();
  // A query may hold any bytes, and those that are not UTF-8 would not come back from the disk.
  return value.IsString() && length > 0 && length <= maxBytes && Json::Parse(value.Dump()) == value;
}

}  // namespace

ApiService::ApiService(const std::string& folder, std::string address, Random random)
    : address(std::move(address)),
      world(Content::Tree("Host/world")),
      wheelLevelsFile(Content::FilePath("wheel_levels.json")),
      state(folder + "/server.json"),
      random(random) {}

// A route is the HTTP method, a space and the path without its leading slash, as in "GET con/udd".
// The match is exact.
Json ApiService::Answer(const std::string& route, const Request& request) {
  static const std::map<std::string, Json (ApiService::*)(const Request&)> endpoints = {
      {"POST user/login", &ApiService::LogIn},
      {"POST con/udu", &ApiService::Upload},
      {"GET con/udd", &ApiService::Download},
      {"GET level/getMessage", &ApiService::PickBottle},
      {"POST level/sendMessage", &ApiService::ThrowBottle},
      {"GET level/randUser", &ApiService::RandomUser},
      {"GET level/randUserList", &ApiService::RandomUsers},
      {"GET content/wheelLevelContent", &ApiService::WheelContent},
  };
  const auto found = endpoints.find(route);
  return found == endpoints.end() ? Refusal(kNotFound, "No such endpoint") : (this->*found->second)(request);
}

Json ApiService::Refusal(int code, const char* message) {
  return Json::Object({{"code", code}, {"msg", message}});
}

Json ApiService::LogIn(const Request& request) {
  const Json& body = request.body;
  const int type = body["authType"].AsInt();
  const bool isGuest = type == static_cast<int>(AuthType::Guest);
  // A guest is known by name, a Facebook user by "uniqId".
  const Json& identity = body[isGuest ? "name" : "uniqId"];
  if ((!isGuest && type != static_cast<int>(AuthType::Facebook)) || !IsText(identity)) return BadRequest();

  // The same type and identity give the same id on each login, so a player finds the old save
  // again. The type is part of the hashed text, which keeps a guest apart from a Facebook user
  // with the same identity.
  const std::string id = Md5Hex(fmt::format("{}:{}", type, identity.AsString())).substr(0, kIdDigits);
  // Has to be read before the line below adds the user, or no login would be a first one.
  const bool isFirstLogin = !state["users"].Has(id);
  if (!state.Set("users", id, true)) return CannotSave();
  const std::string fullName = body["firstName"].AsString() + " " + body["lastName"].AsString();
  return Success(Json::Object({{"authType", type},
                               {"userId", id},
                               {"profileUrl", isGuest ? "" : AvatarAddress("tester")},
                               {"name", isGuest ? identity.AsString() : fullName},
                               {"isFirstLogin", isFirstLogin}}));
}

Json ApiService::Upload(const Request& request) {
  const Json& user = request.query["userid"];
  if (!IsText(user) || !request.body["data"].IsObject()) return BadRequest();
  // The new save replaces the user's old one as a whole; nothing is merged.
  return state.Set("saves", user.AsString(), request.body["data"]) ? Success() : CannotSave();
}

Json ApiService::Download(const Request& request) {
  const Json& user = request.query["userid"];
  if (!IsText(user)) return BadRequest();
  const Json& save = state["saves"][user.AsString()];
  // A user without a save gets a success that has no "data", not an error.
  return save.IsNull() ? Success() : Success(save);
}

// Each user goes round the sea in turn: the strangers' bottles, then those of other players.
Json ApiService::PickBottle(const Request& request) {
  if (!IsText(request.query["userId"])) return BadRequest();
  const std::string user = request.query["userId"].AsString();
  std::vector<Json> sea;
  for (Json bottle : world["bottles"].Items()) {
    // Strangers' bottles are numbered by their place: the first gets 1001, the second 1002.
    bottle.Set("id", kFirstBottleId + static_cast<int>(sea.size()));
    sea.push_back(std::move(bottle));
  }
  std::ranges::copy_if(state["bottles"].Items(), std::back_inserter(sea),
                       [&](const Json& bottle) { return bottle["userId"].AsString() != user; });

  // With 5 bottles and a stored 7, the turn is 7 % 5 = 2. The remainder also keeps the turn in
  // range when the sea has shrunk. The world must hold at least one bottle, since the size is the
  // divisor.
  size_t turn = static_cast<size_t>(state["picks"][user].AsInt()) % sea.size();
  // The request names a bottle not to be given again. If turn 2 falls on it, the user gets turn 3
  // and 4 is stored; after the last bottle it starts over at 0.
  if (sea[turn]["id"].AsInt() == request.query["id"].AsInt()) turn = (turn + 1) % sea.size();
  if (!state.Set("picks", user, static_cast<int>(turn + 1))) return CannotSave();
  return Success(Json::Object({{"messageInfo", sea[turn]}}));
}

Json ApiService::ThrowBottle(const Request& request) {
  const Json& body = request.body;
  if (!IsText(body["userId"]) || !IsText(body["message"], kMaxMessageBytes)) return BadRequest();
  std::vector<Json> bottles = state["bottles"].Items();
  // The first thrown bottle gets 2 * 1001 + 1 = 2003, clear of the strangers' ids as long as there
  // are at most 1002 of those. Later ones count on from the newest, so dropping old bottles does
  // not bring an id back.
  const int lastId = bottles.empty() ? kFirstBottleId * 2 : bottles.back()["id"].AsInt();
  // At 100 bottles the oldest makes room for the new one.
  if (bottles.size() >= kKeptBottles) bottles.erase(bottles.begin());
  bottles.push_back(Json::Object({{"id", lastId + 1},
                                  {"time", static_cast<int64_t>(std::time(nullptr))},
                                  {"country", "Brisvane"},
                                  {"message", body["message"]},
                                  {"userId", body["userId"]}}));
  return state.Change([&](Json& all) { all.Set("bottles", Json::Array(bottles)); }) ? Success()
                                                                                    : CannotSave();
}

// Relies on the world having at least one player.
Json ApiService::RandomUser(const Request&) { return Success(Strangers(1).At(0)); }

Json ApiService::RandomUsers(const Request& request) {
  const int count = request.query["count"].AsInt();
  return count < 1 ? BadRequest() : Success(Json::Object({{"lists", Strangers(count)}}));
}

// The version follows from the puzzles, so that a change to them reaches a game that has the old ones.
Json ApiService::WheelContent(const Request& request) {
  const std::string text = Files::Read(wheelLevelsFile).value();
  // Six hexadecimal digits are at most 16777215, so the sum fits an int. Digits "00000a" give 5 +
  // 10 = 15, and the result is never below kLowestContentVersion.
  const int version = kLowestContentVersion + std::stoi(Md5Hex(text).substr(0, kVersionDigits), nullptr, 16);
  // A game that already has this version is spared the puzzles.
  if (request.query["vid"].AsInt() == version) return Refusal(kUnchanged, "Content unchanged");
  return Success(Json::Object({{"vid", version}, {"lists", Json::Parse(text).value()["lists"]}}));
}

Json ApiService::Strangers(int count) {
  std::vector<Json> players = world["players"].Items();
  // Shuffling a copy and cutting it short gives no player twice, unless the world lists one twice.
  random.Shuffle(players);
  // Asking for more players than there are returns them all. The count must not be negative, as
  // the cast would make it huge; RandomUsers refuses anything below 1.
  players.resize(std::min(players.size(), static_cast<size_t>(count)));
  for (Json& player : players) {
    const std::string avatar = player["avatar"].AsString();
    player = Json::Object(
        {{"userId", "stranger_" + avatar}, {"name", player["name"]}, {"profileUrl", AvatarAddress(avatar)}});
  }
  return Json::Array(std::move(players));
}

std::string ApiService::AvatarAddress(const std::string& name) const {
  // The address already ends with a slash, so none is put before "media".
  return fmt::format("{}media/avatars/{}.png", address, name);
}

}  // namespace brisvane
