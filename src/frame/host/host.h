// The seam between the game and the application that hosts it: static calls on the host's classes go
// out, and named messages with one text come back.
#pragma once

#include "frame/prelude.h"

namespace brisvane {

// Each is an int or a text.
using HostArguments = std::vector<Json>;

enum class HostResult { Void, Bool, Int, Text };

// An error raised inside the host. It reaches whoever made the call.
class HostError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a host implements. Class names are dotted: "com.brisvane.mobile.PlayerActivity".
class HostConnection {
 public:
  virtual ~HostConnection() = default;
  virtual bool HasClass(const std::string& className) = 0;
  // Null stands for no result and for a missing text. May throw HostError.
  virtual Json Call(const std::string& className, const std::string& method, const HostArguments& arguments,
                    HostResult result) = 0;
};

// A handle to one class of the host. An empty one does nothing and answers with the fallback.
class HostClass {
 public:
  static constexpr const char* kActivity = "com.brisvane.mobile.PlayerActivity";
  static constexpr const char* kAdBridge = "com.brisvane.mobile.adbridge.AdBridge";

  // Empty when there is no host or it lacks the class.
  static HostClass Find(const std::string& name);
  explicit operator bool() const { return !name.empty(); }

  void Call(const std::string& method, const HostArguments& arguments = {}) const;
  bool CallBool(const std::string& method, const HostArguments& arguments = {}, bool fallback = false) const;
  int CallInt(const std::string& method, const HostArguments& arguments = {}, int fallback = 0) const;
  // A missing text is an empty one.
  std::string CallText(const std::string& method, const HostArguments& arguments = {},
                       std::string_view fallback = {}) const;

 private:
  Json Invoke(const std::string& method, const HostArguments& arguments, HostResult result) const;

  std::string name;
};

class Host {
 public:
  using Receiver = std::function<void(const std::string& text)>;

  // Before the splash screen; it lasts until the run ends.
  static void Connect(std::shared_ptr<HostConnection> connection);

  // Takes the messages to `object`.`method` while the owner lives; the latest listener wins. By custom
  // the object is named after the listening class.
  static void Listen(const Mortal* owner, const std::string& object, const std::string& method,
                     Receiver receiver);
  // For the host, from any thread. The message arrives at the start of the next frame.
  static void Send(std::string object, std::string method, std::string text = {});

  // From now until the run ends, calls are kept as [method, arguments...] until they are taken.
  static void RecordCalls();
  static std::vector<Json> TakeCalls();
};

}  // namespace brisvane
