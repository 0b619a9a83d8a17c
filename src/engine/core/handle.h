#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

// Base of whatever can be pointed at by a Handle or own a tween, a request or a listener.
class Mortal {
 public:
  Mortal() = default;
  Mortal(const Mortal&) = delete;
  Mortal& operator=(const Mortal&) = delete;
  virtual ~Mortal() = default;

  std::weak_ptr<void> Life() const { return life; }

  // Wraps a callback that others will keep, so that it does nothing once this object is gone.
  template <class Function>
  auto Guard(Function function) const {
    return [alive = Life(), function = std::move(function)](auto&&... args) {
      if (!alive.expired()) function(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  std::shared_ptr<void> life = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyHandle();

// A reference that tests false once its target is gone. Using an empty one throws, which ends the
// running callback with an error in the log.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* pointer) : target(pointer) {
    if (pointer) life = pointer->Life();
  }
  Handle(T& object) : Handle(&object) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
      : Handle(static_cast<T*>(other.Get())) {}

  T* Get() const { return life.expired() ? nullptr : target; }
  explicit operator bool() const { return !life.expired(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (life.expired()) ThrowEmptyHandle();
    return *target;
  }

  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target = nullptr;
  std::weak_ptr<void> life;
};

}  // namespace engine
