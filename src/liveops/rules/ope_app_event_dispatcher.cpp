/*
 * Keeps the listeners under each event name in the order they were added, and hands an event to
 * those whose target lives and whose method accepts its type.
 */
#include "liveops/rules/ope_app_event_dispatcher.h"

namespace brisvane {

void OpeAppEventDispatcher::Add(std::string_view type, Listener listener) {
  if (type.empty() || disposed) return;
  auto& listeners = eventListners[std::string(type)];
  // Listeners with dead targets are cleared out here, when another joins the same name; until then
  // a dispatch skips them.
  std::erase_if(listeners, [](const Listener& old) { return !old.target; });
  listeners.push_back(std::move(listener));
}

void OpeAppEventDispatcher::Remove(std::string_view type, const Delegate<OpeAppEvent>& call) {
  const auto entry = eventListners.find(type);
  if (entry == eventListners.end()) return;
  auto& listeners = entry->second;
  const auto latest = std::ranges::find(listeners.rbegin(), listeners.rend(), call, &Listener::call);
  // A reverse iterator's base lies one element further on, hence the step before it.
  if (latest != listeners.rend()) listeners.erase(std::next(latest).base());
}

void OpeAppEventDispatcher::RemoveEventListeners(const Mortal* target) {
  for (auto& [type, listeners] : eventListners) {
    std::erase_if(listeners, [target](const Listener& listener) { return listener.target == target; });
  }
}

void OpeAppEventDispatcher::Dispose() {
  RemoveAllListeners();
  disposed = true;
}

void OpeAppEventDispatcher::DispatchEvent(OpeAppEvent& event) {
  const auto entry = eventListners.find(event.type);
  if (entry == eventListners.end()) return;
  // A copy, since a listener may add or remove others while it runs, which would upset a loop over
  // the stored list.
  const std::vector<Listener> listeners = entry->second;
  for (const Listener& listener : listeners) {
    if (listener.target && listener.accepts(event)) listener.call(event);
  }
}

void OpeAppEventDispatcher::DispatchEvent(std::string type) {
  OpeAppEvent event(std::move(type));
  DispatchEvent(event);
}

}  // namespace brisvane
