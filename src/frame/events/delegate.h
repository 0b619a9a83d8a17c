#pragma once

#include <cstring>

#include "frame/prelude.h"

namespace brisvane {

// A method bound to its target. Two are equal when both are the same, so a listener can be removed
// with a fresh one. It is false when empty, or once the target is gone.
template <class Event>
class Delegate {
 public:
  Delegate() = default;
  // The method takes the event by reference, or nothing.
  template <class Class, class Base, class... Parameter>
  Delegate(Class* object, void (Base::*method)(Parameter&...))
      : target(object), invoke([object, method]([[maybe_unused]] Event& event) {
          (object->*method)(static_cast<Parameter&>(event)...);
        }) {
    static_assert(sizeof(method) == sizeof(identity));
    std::memcpy(identity.data(), &method, sizeof(method));
  }

  explicit operator bool() const { return static_cast<bool>(target); }
  void operator()(Event& event) const { invoke(event); }
  bool operator==(const Delegate& other) const {
    return target == other.target && identity == other.identity;
  }

 private:
  Handle<Mortal> target;
  std::function<void(Event&)> invoke;
  std::array<std::byte, sizeof(void (Mortal::*)())> identity{};
};

}  // namespace brisvane
