#pragma once

#include "frame/prelude.h"
#include "host/desktop/state_file.h"

namespace brisvane {

// The API's endpoints, without the HTTP around them. Every answer is a code / msg / data envelope.
// Made on the main thread; after that it touches nothing of the game's.
class ApiService {
 public:
  static constexpr int kUnchanged = 120;
  static constexpr int kBadRequest = 400;
  static constexpr int kNotFound = 404;
  static constexpr int kTooLarge = 413;
  static constexpr int kCannotSave = 507;

  struct Request {
    Json query;
    // Null unless it was JSON.
    Json body;
  };

  // `address` is where the avatars are served.
  ApiService(const std::string& folder, std::string address, Random random);

  // `route` is a method and a path: "GET con/udd".
  Json Answer(const std::string& route, const Request& request);
  static Json Refusal(int code, const char* message);

 private:
  Json LogIn(const Request& request);
  Json Upload(const Request& request);
  Json Download(const Request& request);
  Json PickBottle(const Request& request);
  Json ThrowBottle(const Request& request);
  Json RandomUser(const Request& request);
  Json RandomUsers(const Request& request);
  Json WheelContent(const Request& request);

  Json Strangers(int count);
  std::string AvatarAddress(const std::string& name) const;

  const std::string address;
  const Json world;
  const std::string wheelLevelsFile;
  StateFile state;
  Random random;
};

}  // namespace brisvane
