#include "engine/core/clock.h"

#include <chrono>

#include "engine/core/run_state.h"

namespace engine {
namespace {

struct Times {
  float scale = 1;
  float delta = 0;
  float realDelta = 0;
  double time = 0;
  double realTime = 0;
  double skipped = 0;
  int64_t frame = 0;
  std::optional<double> virtualStart;
};
RunState<Times> times;

template <class SystemClock>
double Read() {
  return std::chrono::duration<double>(SystemClock::now().time_since_epoch()).count();
}

}  // namespace

float Clock::Delta() { return times->delta; }
double Clock::Time() { return times->time; }
float Clock::RealDelta() { return times->realDelta; }
double Clock::RealTime() { return times->realTime; }
int64_t Clock::Frame() { return times->frame; }
float Clock::TimeScale() { return times->scale; }
void Clock::SetTimeScale(float scale) { times->scale = std::max(scale, 0.f); }

double Clock::UnixNow() {
  return IsVirtual() ? *times->virtualStart + Monotonic() : Read<std::chrono::system_clock>();
}

double Clock::Monotonic() {
  return IsVirtual() ? times->realTime + times->skipped : Read<std::chrono::steady_clock>();
}

void Clock::BeginFrame(float realDelta) {
  times->realDelta = realDelta;
  times->delta = realDelta * times->scale;
  times->realTime += realDelta;
  times->time += times->delta;
  ++times->frame;
}

void Clock::UseVirtual(double unixNow) { times->virtualStart = unixNow - times->realTime - times->skipped; }
bool Clock::IsVirtual() { return times->virtualStart.has_value(); }
void Clock::Skip(double seconds) { times->skipped += seconds; }

}  // namespace engine
