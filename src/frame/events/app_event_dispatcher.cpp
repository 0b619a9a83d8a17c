/*
 * Keeps a list of listener slots for each event type and calls them in turn when an event is
 * posted. Removing a listener leaves its slot empty, so positions hold during a walk, and a
 * Delivery object tidies the list afterwards.
 */
#include "frame/events/app_event_dispatcher.h"

namespace brisvane {

// Holds the slots in place while it lives.
class AppEventDispatcher::Delivery {
 public:
  explicit Delivery(Slots& walked) : slots(walked) { ++slots.deliveries; }
  ~Delivery() {
    // A handler may post the same type again, which raises the count to 2. Only the outermost
    // delivery brings it back to 0 and may erase.
    if (--slots.deliveries == 0)
      std::erase_if(slots.list, [](const auto& slot) { return !slot || !slot->IsAlive(); });
  }

 private:
  Slots& slots;
};

void AppEventDispatcher::AddEventListener(AppEventType type, ListenerContext listener) {
  Slots& slots = eventListners[type];
  // A type that is heard but never posted would otherwise gather empty slots for ever.
  const Delivery closesUp(slots);
  const auto same = [&](const auto& slot) { return slot && slot->Equals(listener); };
  if (std::ranges::none_of(slots.list, same)) slots.list.emplace_back(std::move(listener));
}

void AppEventDispatcher::RemoveEventListener(AppEventType type, const ListenerContext& listener) {
  for (auto& slot : eventListners[type].list) {
    if (slot && slot->Equals(listener)) slot.reset();
  }
}

void AppEventDispatcher::RemoveEventListener(AppEventType type) {
  std::ranges::fill(eventListners[type].list, std::nullopt);
}

void AppEventDispatcher::RemoveEventListeners(const Mortal* target) {
  for (auto& [type, slots] : eventListners) {
    for (auto& slot : slots.list) {
      if (slot && slot->context == target) slot.reset();
    }
  }
}

void AppEventDispatcher::RemoveAllEventListeners() {
  // The key already exists, so the call adds no entry to the map being walked.
  for (const auto& [type, slots] : eventListners) RemoveEventListener(type);
}

void AppEventDispatcher::DispatchEvent(AppEventType type) {
  AppEvent event(type);
  DispatchEvent(event);
}

void AppEventDispatcher::DispatchEvent(AppEvent& event) {
  Slots& slots = eventListners[event.Type];
  const Delivery delivery(slots);
  // The count is fixed at the start, so a listener added by a handler first hears the next event.
  for (size_t i = 0, count = slots.list.size(); i < count && !event.StopsImmediatePropagation; ++i) {
    // Fetched anew each round, as adding a listener may move the vector's contents.
    const auto& slot = slots.list[i];
    if (slot && slot->IsAlive()) slot->table->Resolve(slot->method)(slot->context.Get(), event);
  }
}

}  // namespace brisvane
