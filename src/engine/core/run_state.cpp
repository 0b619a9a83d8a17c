#include "engine/core/run_state.h"

#include <vector>

namespace engine {
namespace {

std::vector<void (*)()>& ResetFunctions() {
  static std::vector<void (*)()> functions;
  return functions;
}

std::vector<RunStateBase*>& StatesInUse() {
  static std::vector<RunStateBase*> states;
  return states;
}

}  // namespace

OnRunEnd::OnRunEnd(void (*reset)()) { ResetFunctions().push_back(reset); }

void RunStateBase::Track() { StatesInUse().push_back(this); }

void RunStateBase::ResetAll() {
  for (const auto reset : ResetFunctions()) reset();
  // A dying state may touch another one, which then joins the list again.
  auto& states = StatesInUse();
  while (!states.empty()) {
    RunStateBase* latest = states.back();
    states.pop_back();
    latest->Reset();
  }
}

}  // namespace engine
