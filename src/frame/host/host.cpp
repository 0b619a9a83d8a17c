/*
 * Carries calls out to the host and messages back in. Outgoing calls meet in Invoke, which checks
 * the handle and the connection, records the call if asked and passes it on; the typed calls then
 * convert the result. Incoming messages are queued by Send and handed by Deliver to the listener
 * registered for that object and method. The connection, the listeners and the recorded calls
 * share one state that lasts for the run.
 */
#include "frame/host/host.h"

#include "engine/core/main_queue.h"

namespace brisvane {
namespace {

struct Listener {
  // Tests false once the owner is gone, so a late message never reaches a receiver whose object
  // has died.
  Handle<const Mortal> owner;
  Host::Receiver receiver;
};

struct State {
  std::shared_ptr<HostConnection> connection;
  std::map<std::pair<std::string, std::string>, Listener> listeners;
  // Unset means that recording is off; an empty list means that it is on with nothing to take.
  std::optional<std::vector<Json>> calls;
};
RunState<State> state;

// Keeps the method and its arguments but not the class: Call("showFAQ", {2}) is stored as
// ["showFAQ", 2].
void Record(const std::string& method, const HostArguments& arguments) {
  if (!state->calls) return;
  Json& call = state->calls->emplace_back(Json::Array({method}));
  for (const Json& argument : arguments) call.Add(argument);
}

void Deliver(const std::string& object, const std::string& method, const std::string& text) {
  // The lookup happens on delivery, so a listener added after Send but before the queue runs still
  // gets the message.
  const auto found = state->listeners.find({object, method});
  if (found == state->listeners.end() || !found->second.owner) {
    return Log::Warning("Nothing receives the host's message {}.{}", object, method);
  }
  // A copy, since the receiver may be replaced while it runs.
  Host::Receiver(found->second.receiver)(text);
}

}  // namespace

HostClass HostClass::Find(const std::string& name) {
  HostClass found;
  if (state->connection && state->connection->HasClass(name)) found.name = name;
  return found;
}

Json HostClass::Invoke(const std::string& method, const HostArguments& arguments, HostResult result) const {
  if (!*this || !state->connection) return {};
  // Recorded before the call, so a call that throws HostError is kept too.
  Record(method, arguments);
  return state->connection->Call(name, method, arguments, result);
}

void HostClass::Call(const std::string& method, const HostArguments& arguments) const {
  Invoke(method, arguments, HostResult::Void);
}

bool HostClass::CallBool(const std::string& method, const HostArguments& arguments, bool fallback) const {
  return Invoke(method, arguments, HostResult::Bool).AsBool(fallback);
}

int HostClass::CallInt(const std::string& method, const HostArguments& arguments, int fallback) const {
  return Invoke(method, arguments, HostResult::Int).AsInt(fallback);
}

std::string HostClass::CallText(const std::string& method, const HostArguments& arguments,
                                std::string_view fallback) const {
  // The fallback is for an empty handle only; a null result from the host becomes an empty text.
  return *this ? Invoke(method, arguments, HostResult::Text).AsString() : std::string(fallback);
}

void Host::Connect(std::shared_ptr<HostConnection> connection) { state->connection = std::move(connection); }

void Host::Listen(const Mortal* owner, const std::string& object, const std::string& method,
                  Receiver receiver) {
  state->listeners[{object, method}] = {owner, std::move(receiver)};
}

void Host::Send(std::string object, std::string method, std::string text) {
  // Touches no shared state on the calling thread; the listeners are read only when the queue runs
  // Deliver.
  MainQueue::Post(std::bind_front(Deliver, std::move(object), std::move(method), std::move(text)));
}

// Calling this again drops the calls that were not taken yet.
void Host::RecordCalls() { state->calls.emplace(); }
std::vector<Json> Host::TakeCalls() {
  // Leaves an empty list behind rather than none, so recording goes on.
  return state->calls ? std::exchange(*state->calls, {}) : std::vector<Json>();
}

}  // namespace brisvane
