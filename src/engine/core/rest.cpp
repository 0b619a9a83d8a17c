/*
 * Compares real time with the last Wake; before the first Wake of a run it counts from 0.
 */
#include "engine/core/rest.h"

#include "engine/core/clock.h"
#include "engine/core/run_state.h"

namespace engine {

namespace {

struct Quiet {
  double since = 0;
};
RunState<Quiet> quiet;

}  // namespace

void Rest::Wake() { quiet->since = Clock::RealTime(); }

bool Rest::Due() { return Clock::RealTime() - quiet->since >= kAfterSeconds; }

}  // namespace engine
