// Static state belongs to one run of the game. It is declared through these types, so that a test
// can end a run and begin another in the same process.
#pragma once

#include <memory>
#include <utility>

namespace engine {

// Registers a function that puts public static fields back to their first values.
class OnRunEnd {
 public:
  explicit OnRunEnd(void (*reset)());
};

// Private static state: made on first use and dropped when the run ends.
//   namespace { struct Wallet { int coins = 0; }; RunState<Wallet> wallet; }  ...  wallet->coins
class RunStateBase {
 public:
  static void ResetAll();

 protected:
  ~RunStateBase() = default;
  void Track();

 private:
  virtual void Reset() = 0;
};

template <class T>
class RunState final : RunStateBase {
 public:
  T* operator->() { return &**this; }
  T& operator*() {
    if (!value) {
      value = new T();
      Track();
    }
    return *value;
  }

 private:
  void Reset() override { const std::unique_ptr<T> old(std::exchange(value, nullptr)); }

  // Never freed at exit, where the order in which statics die is unknown.
  T* value = nullptr;
};

}  // namespace engine
