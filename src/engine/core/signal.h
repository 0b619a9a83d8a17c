#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/handle.h"

namespace engine {

// A list of listeners, each of which lives as long as its owner. A listener may add or remove
// listeners, or destroy the signal, while it runs.
template <class... Args>
class Signal {
 public:
  void Add(const Mortal* owner, std::function<void(Args...)> function) {
    std::erase_if(listeners, [](const auto& listener) { return !listener->owner; });
    listeners.push_back(std::make_shared<Listener>(Listener{owner, std::move(function)}));
  }
  template <class Owner, class Base>
  void Add(Owner* owner, void (Base::*method)(Args...)) {
    Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  void Remove(const Mortal* owner) {
    for (const auto& listener : listeners) {
      if (listener->owner == owner) listener->owner = nullptr;
    }
  }
  void Clear() {
    for (const auto& listener : listeners) listener->owner = nullptr;
    listeners.clear();
  }

  void Emit(Args... args) const {
    const auto current = listeners;
    for (const auto& listener : current) {
      if (listener->owner) RunContained([&] { listener->function(args...); });
    }
  }

 private:
  struct Listener {
    Handle<const Mortal> owner;
    std::function<void(Args...)> function;
  };
  std::vector<std::shared_ptr<Listener>> listeners;
};

}  // namespace engine
