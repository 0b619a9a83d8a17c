#pragma once

#include "frame/events/app_event_type.h"
#include "frame/prelude.h"

namespace brisvane {

// An event of the global bus. All listeners of one delivery get the same object.
struct AppEvent {
  explicit AppEvent(AppEventType type) : Type(type) {}
  virtual ~AppEvent() = default;

  // The listener that calls this is the last of the delivery.
  void StopImmediatePropagation() { StopsImmediatePropagation = true; }

  AppEventType Type;
  bool StopsImmediatePropagation = false;
};

template <class... Payload>
struct AppEventOf;

template <class T>
struct AppEventOf<T> : AppEvent {
  AppEventOf(AppEventType type, T data) : AppEvent(type), Data(std::move(data)) {}
  T Data;
};

template <class T, class U>
struct AppEventOf<T, U> : AppEvent {
  AppEventOf(AppEventType type, T first, U second)
      : AppEvent(type), First(std::move(first)), Second(std::move(second)) {}
  T First;
  U Second;
};

template <class T, class U, class X>
struct AppEventOf<T, U, X> : AppEvent {
  AppEventOf(AppEventType type, T first, U second, X third)
      : AppEvent(type), First(std::move(first)), Second(std::move(second)), Third(std::move(third)) {}
  T First;
  U Second;
  X Third;
};

}  // namespace brisvane
