// The bus of the crossword and its tutorial.
//
//   Core::CrossReg::EventDispatcher.AddEventListener(CrossAppEventType::SHOW_HINT, {this, &Grid::OnHint});
#pragma once

#include <any>

#include "frame/events/cross_app_event_type.h"
#include "frame/events/delegate.h"
#include "frame/events/multi_value.h"
#include "frame/prelude.h"

namespace brisvane::Core::Events {

class CrossAppEvent {
 public:
  explicit CrossAppEvent(CrossAppEventType type) : Type(type) {}

  template <class T>
  static CrossAppEvent Create(CrossAppEventType type, T payload) {
    CrossAppEvent event(type);
    event.value = std::move(payload);
    return event;
  }

  // Throws unless the payload is exactly a T. An object kind reads as empty from an event that carries
  // nothing; a value kind such as bool must be carried.
  template <class T>
  T GetValue() const {
    if constexpr (std::is_class_v<T>) {
      if (!value.has_value()) return T{};
    }
    return std::any_cast<T>(value);
  }
  void StopPropagation() { IsCancelNow = true; }
  CrossAppEvent Clone() const { return CrossAppEvent(Type); }

  CrossAppEventType Type;
  bool IsCancelNow = false;

 private:
  std::any value;
};

using EventListener = Delegate<CrossAppEvent>;

class ICrossEventDispatcher {
 public:
  virtual ~ICrossEventDispatcher() = default;

  // Higher priorities run first, equal ones in registration order. A duplicate is ignored.
  virtual void AddEventListener(CrossAppEventType type, EventListener listener, int priority = 0) = 0;
  // An empty listener stands for all listeners of the type.
  virtual void RemoveEventListener(CrossAppEventType type, const EventListener& listener) = 0;
  virtual void RemoveAllEventListeners() = 0;
  virtual void DispatchEvent(CrossAppEvent event) = 0;
  virtual bool HasListener(CrossAppEventType type) const = 0;

  void DispatchEvent(CrossAppEventType type) { DispatchEvent(CrossAppEvent(type)); }
  template <class T>
  void DispatchEvent(CrossAppEventType type, T value) {
    DispatchEvent(CrossAppEvent::Create(type, std::move(value)));
  }
  template <class T1, class T2, class... More>
  void DispatchEvent(CrossAppEventType type, T1 first, T2 second, More... more) {
    DispatchEvent(type, MultiValue<T1, T2, More...>(std::move(first), std::move(second), std::move(more)...));
  }
};

// A delivery never sees listeners added during it, and skips those removed during it.
class CrossEventDispatcher final : public ICrossEventDispatcher {
 public:
  using ICrossEventDispatcher::DispatchEvent;

  void AddEventListener(CrossAppEventType type, EventListener listener, int priority = 0) override;
  void RemoveEventListener(CrossAppEventType type, const EventListener& listener) override;
  void RemoveAllEventListeners() override { eventMap.clear(); }
  void DispatchEvent(CrossAppEvent event) override;
  bool HasListener(CrossAppEventType type) const override;

 private:
  struct Listener {
    EventListener Callback;
    int Priority = 0;
    bool removed = false;

    bool IsLive() const { return !removed && Callback; }
  };
  using Listeners = std::vector<std::shared_ptr<Listener>>;

  // Copied on write: a delivery keeps the list that it started on.
  std::map<CrossAppEventType, std::shared_ptr<const Listeners>> eventMap;
};

}  // namespace brisvane::Core::Events

namespace brisvane::Core {

struct CrossReg {
  static inline Events::CrossEventDispatcher EventDispatcher;
};

}  // namespace brisvane::Core
