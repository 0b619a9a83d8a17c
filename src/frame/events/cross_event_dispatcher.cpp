/*
 * Delivers events to listeners in order of priority, highest first. Adding builds a new list and
 * swaps it in, while removing only marks a listener, so a delivery can go on walking the list it
 * began with.
 */
#include "frame/events/cross_event_dispatcher.h"

namespace brisvane::Core::Events {
namespace {

const OnRunEnd resetBus([] { CrossReg::EventDispatcher.RemoveAllEventListeners(); });

}  // namespace

void CrossEventDispatcher::AddEventListener(CrossAppEventType type, EventListener listener, int priority) {
  // An empty listener means all of them in RemoveEventListener, so none may be registered.
  if (!listener) return;
  auto& current = eventMap[type];
  Listeners next = current ? *current : Listeners();
  std::erase_if(next, [](const auto& known) { return !known->IsLive(); });
  if (std::ranges::any_of(next, [&](const auto& known) { return known->Callback == listener; })) return;
  // Equal priorities keep their order of registration: among 5, 3, 3 a new 3 goes last and a 4
  // goes second.
  const auto place =
      std::ranges::find_if(next, [priority](const auto& known) { return known->Priority < priority; });
  next.insert(place, std::make_shared<Listener>(Listener{std::move(listener), priority}));
  current = std::make_shared<const Listeners>(std::move(next));
}

void CrossEventDispatcher::RemoveEventListener(CrossAppEventType type, const EventListener& listener) {
  if (!HasListener(type)) return;
  for (const auto& known : *eventMap[type]) {
    if (!listener || known->Callback == listener) known->removed = true;
  }
}

bool CrossEventDispatcher::HasListener(CrossAppEventType type) const {
  const auto found = eventMap.find(type);
  return found != eventMap.end() && std::ranges::any_of(*found->second, &Listener::IsLive);
}

void CrossEventDispatcher::DispatchEvent(CrossAppEvent event) {
  if (!HasListener(event.Type)) return;
  // This copy of the pointer keeps the list alive if a callback adds a listener and replaces it.
  const auto listeners = eventMap[event.Type];
  for (const auto& listener : *listeners) {
    if (listener->IsLive()) listener->Callback(event);
    if (event.IsCancelNow) return;
  }
}

}  // namespace brisvane::Core::Events
