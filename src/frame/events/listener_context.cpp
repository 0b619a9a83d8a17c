/*
 * Stores one class's handlers under their names, finds them again whatever the letter case, and
 * tells whether two registrations are the same.
 */
#include "frame/events/listener_context.h"

#include "frame/helpers/string_util.h"

namespace brisvane {

// The first invoker under a name stays: emplace ignores a repeat, so registering the same handler
// many times is harmless.
void HandlerTable::Declare(std::string_view name, Invoker invoker) {
  invokers.emplace(name, std::move(invoker));
}

const HandlerTable::Invoker& HandlerTable::Resolve(std::string_view name) const {
  const auto matches = [name](const auto& entry) {
    return StringUtil::IsEqualToIgnoreCase(entry.first, name);
  };
  // Keys keep their letter case, so OnWin and onWin can both be stored; asking for either then
  // throws.
  if (std::ranges::count_if(invokers, matches) != 1) {
    throw std::logic_error(fmt::format("no single handler is named {}", name));
  }
  return std::ranges::find_if(invokers, matches)->second;
}

bool ListenerContext::Equals(const ListenerContext& other) const {
  // A static registration has no target, so its table is compared instead.
  return isStatic == other.isStatic && method == other.method &&
         (isStatic ? table == other.table : context == other.context);
}

void ThrowWrongEventClass(const AppEvent& event) {
  throw std::logic_error(
      fmt::format("a handler cannot take the payload of event {}", static_cast<int>(event.Type)));
}

}  // namespace brisvane
