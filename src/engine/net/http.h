#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/graphics/picture.h"

namespace engine {

enum class HttpMethod { Get, Post, Put };

struct FormSection {
  std::string name;
  std::string data;
  std::string fileName;
  std::string contentType;
};

struct HttpRequest {
  // http or https; certificates are verified.
  std::string url;
  HttpMethod method = HttpMethod::Get;
  std::vector<std::pair<std::string, std::string>> headers;
  // Neither is sent with a GET. A form, if there is one, is sent as a multipart body.
  std::string body;
  std::vector<FormSection> form;
  // In seconds of Clock::Monotonic.
  double timeout = 15;
  size_t maxAnswerBytes = 16 << 20;
};

struct HttpResponse {
  // 0 when no answer came.
  int status = 0;
  std::string body;
  // Why the request failed; a status of 400 or more is a failure too.
  std::string error;

  bool IsOk() const { return error.empty(); }
};

// A request in flight. Handles to it test false from its callback on.
class HttpTransfer : public Mortal {
 public:
  // From 0 to 1; it stays 0 while the answer's length is unknown.
  virtual float Progress() const = 0;
  // The callback still comes, with an error.
  virtual void Abort() = 0;
};

// A callback runs once, at the start of a later frame. A request dies silently with its owner.
class Http {
 public:
  using Callback = std::function<void(const HttpResponse&)>;
  using PictureCallback = std::function<void(const HttpResponse&, PictureRef)>;

  static Handle<HttpTransfer> Send(const Mortal* owner, HttpRequest request, Callback done);
  // The picture is null when the request failed or its answer is no picture.
  static Handle<HttpTransfer> GetPicture(const Mortal* owner, HttpRequest request, PictureCallback done);
  // The file appears whole, just before the callback, or not at all.
  static Handle<HttpTransfer> Download(const Mortal* owner, std::string url, std::string path, Callback done);

  // Moves the transfers on and runs the callbacks of those that ended, oldest first. On a virtual
  // clock it settles them first, so that a run does not depend on the machine's speed.
  static void Poll();
  // Blocks until each transfer in turn has ended; runs no callback. One that outlasts the patience
  // is not waited for again, and is left to its time-out.
  static void Settle();
  // The same for those that send something, which would otherwise be lost when the game quits.
  static void SettleUploads();
  // In seconds of the machine's own time, until the run ends.
  static void SetPatience(double seconds);
  static bool IsBusy();
};

}  // namespace engine
