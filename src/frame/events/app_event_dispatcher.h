#pragma once

#include "frame/events/listener_context.h"
#include "frame/prelude.h"

namespace brisvane {

// Delivers at once, in registration order. A handler may add and remove listeners and post events;
// an exception in one ends the delivery and reaches the poster.
class AppEventDispatcher {
 public:
  explicit AppEventDispatcher(std::string name) : Name(std::move(name)) {}

  // A registration equal to an existing one is ignored.
  void AddEventListener(AppEventType type, ListenerContext listener);
  void RemoveEventListener(AppEventType type, const ListenerContext& listener);
  // Every listener of the type, or every registration of the target.
  void RemoveEventListener(AppEventType type);
  void RemoveEventListeners(const Mortal* target);
  void RemoveAllEventListeners();
  void Dispose() { RemoveAllEventListeners(); }

  void DispatchEvent(AppEvent& event);
  void DispatchEvent(AppEventType type);
  template <class... Payload>
  void DispatchEvent(AppEventType type, Payload... payload) {
    AppEventOf<Payload...> event(type, std::move(payload)...);
    DispatchEvent(event);
  }

  const std::string Name;

 private:
  // Removing only empties a slot. Slots close up once no delivery of the type is under way.
  struct Slots {
    std::vector<std::optional<ListenerContext>> list;
    int deliveries = 0;
  };
  class Delivery;

  std::map<AppEventType, Slots> eventListners;
};

}  // namespace brisvane
