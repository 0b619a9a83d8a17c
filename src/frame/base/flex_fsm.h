/*
 * Runs states that share one Context. AddState ties a state to the machine and its key,
 * ChangeState exits the old state and enters the new, and Update drives the current one. IsActive
 * starts false and ChangeState leaves it so; the owner has to set it before Update does anything.
 */
#pragma once

#include <typeindex>

#include "engine/core/enum_name.h"

#include "frame/prelude.h"

namespace brisvane::FSM {

// A value of any enumeration. Equal numbers of different enumerations are different states.
struct StateKey {
  StateKey() = default;
  template <class Enum>
  requires std::is_enum_v<Enum> StateKey(Enum id)
      : type(typeid(Enum)), value(static_cast<int64_t>(id)), name(EnumName(id)) {}
  bool operator==(const StateKey& other) const { return type == other.type && value == other.value; }
  auto operator<=>(const StateKey& other) const {
    return std::tie(type, value) <=> std::tie(other.type, other.value);
  }

  // A default key has the type void, so it equals no key made from an enumeration.
  std::type_index type = typeid(void);
  int64_t value = 0;
  // For messages.
  std::string name;
};

struct FSMContext {
  std::string Name;
};

template <class T>
class FlexFSM;

template <class T>
class FlexState {
 public:
  virtual ~FlexState() = default;

  void SetFSM(FlexFSM<T>* value) { fsm = value; }
  void ChangeState(StateKey stateId) { fsm->ChangeState(stateId); }

  // An override must call this one, or IsCurrentState(StateKey) compares with a default key.
  virtual void Configure(StateKey stateId) { StateId = stateId; }
  virtual void OnEnter() {}
  virtual void OnExit() {}
  virtual void OnUpdate(float /*passeTime*/) {}
  virtual void Dispose() { fsm = nullptr; }

  StateKey StateId;

 protected:
  FlexFSM<T>* fsm = nullptr;
};

template <class T>
class FlexFSM {
 public:
  using State = std::shared_ptr<FlexState<T>>;

  explicit FlexFSM(T ctx) : Context(std::move(ctx)) {}

  FlexFSM& AddState(StateKey stateId, State state) {
    if (states.contains(stateId))
      throw std::invalid_argument(fmt::format("State '{0}' has already added!", stateId.name));
    // The state keeps a bare pointer, so the machine must stay at its address once it has states.
    state->SetFSM(this);
    state->Configure(stateId);
    states[stateId] = std::move(state);
    return *this;
  }

  // An identifier that was never added is ignored.
  void ChangeState(StateKey stateId) {
    if (states.contains(stateId)) ChangeState(states[stateId]);
  }

  void ChangeState(State state) {
    if (CurrentState) CurrentState->OnExit();
    // Set before OnEnter, so OnEnter may change state again and this one gets its OnExit. Changing
    // to the current state runs both OnExit and OnEnter on it.
    CurrentState = state;
    state->OnEnter();
  }

  void Update(float passedTime) {
    if (IsActive) Current().OnUpdate(passedTime);
  }

  bool IsCurrentState(const State& state) const { return IsSameState(state, CurrentState); }
  bool IsCurrentState(StateKey stateId) const { return Current().StateId == stateId; }
  static bool IsSameState(const State& a, const State& b) { return a == b; }

  // Added states get Dispose, but the current one gets no OnExit. With the map empty, later
  // changes by key are ignored.
  void Dispose() {
    IsActive = false;
    for (const auto& [id, state] : states) state->Dispose();
    states.clear();
    CurrentState = nullptr;
    Context.reset();
  }

  State CurrentState;
  std::optional<T> Context;
  bool IsActive = false;

 private:
  FlexState<T>& Current() const {
    if (!CurrentState) throw std::logic_error("the state machine has no current state");
    return *CurrentState;
  }

  std::map<StateKey, State> states;
};

}  // namespace brisvane::FSM
