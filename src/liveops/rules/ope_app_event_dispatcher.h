#pragma once

#include "frame/events/delegate.h"
#include "frame/prelude.h"
#include "liveops/rules/ope_app_event.h"

namespace brisvane {

// The live-ops bus, keyed by name. A dispatch calls those who listened when it began, in order; an
// exception ends it and reaches the poster. A listener ends with its target.
//
//   OpeReg::EventDispatcher.AddEventListener(OpeEventName::UPDATE_COINS, this, &Counter::OnCoins);
//   OpeReg::EventDispatcher.DispatchEventWith(OpeEventName::UPDATE_COINS, 120);
class OpeAppEventDispatcher {
 public:
  // The method takes nothing, or a const reference to the kind of event that it wants to hear.
  template <class Class, class Base, class... Event>
  void AddEventListener(std::string_view type, Class* target, void (Base::*method)(Event&...)) {
    const auto accepts = []([[maybe_unused]] OpeAppEvent& event) {
      return (true && ... && (dynamic_cast<Event*>(&event) != nullptr));
    };
    Add(type, {target, {target, method}, accepts});
  }
  // Takes out the latest such listener.
  template <class Class, class Base, class... Event>
  void RemoveEventListener(std::string_view type, Class* target, void (Base::*method)(Event&...)) {
    Remove(type, {target, method});
  }
  void RemoveEventListeners(const Mortal* target);
  void RemoveAllListeners() { eventListners.clear(); }
  void Dispose();

  void DispatchEvent(OpeAppEvent& event);
  void DispatchEvent(std::string type);

  template <class... Items>
  void DispatchEventWith(std::string type, Items... items) {
    OpeAppEventOf<Items...> event(std::move(type), std::move(items)...);
    DispatchEvent(event);
  }
  template <class T>
  void DispatchEventWith(std::string type, const std::vector<T>& list) {
    OpeAppListEvent<T> event(std::move(type), list);
    DispatchEvent(event);
  }
  template <class T, size_t kSize>
  void DispatchEventWith(std::string type, const std::array<T, kSize>& array) {
    DispatchEventWith(std::move(type), std::span<const T>(array));
  }

 private:
  struct Listener {
    Handle<const Mortal> target;
    Delegate<OpeAppEvent> call;
    bool (*accepts)(OpeAppEvent&);
  };

  void Add(std::string_view type, Listener listener);
  void Remove(std::string_view type, const Delegate<OpeAppEvent>& call);

  std::map<std::string, std::vector<Listener>, std::less<>> eventListners;
  bool disposed = false;
};

}  // namespace brisvane
