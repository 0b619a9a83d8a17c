#pragma once

#include "frame/events/cross_event_dispatcher.h"
#include "frame/prelude.h"

namespace brisvane::CrossChallenge {

using Core::Events::CrossAppEvent;
using Event = Core::Events::CrossAppEventType;

// A word and the numbers of the boxes that spelt it.
using Swipe = Core::MultiValue<std::string, std::vector<int>>;

inline Core::Events::CrossEventDispatcher& ModeBus() { return Core::CrossReg::EventDispatcher; }

// A component's listeners on the mode's bus, to be removed together.
class Subscriptions {
 public:
  void Add(Event type, Core::Events::EventListener listener) {
    ModeBus().AddEventListener(type, listener);
    added.emplace_back(type, std::move(listener));
  }

  void RemoveAll() {
    for (const auto& [type, listener] : std::exchange(added, {}))
      ModeBus().RemoveEventListener(type, listener);
  }

 private:
  std::vector<std::pair<Event, Core::Events::EventListener>> added;
};

}  // namespace brisvane::CrossChallenge
