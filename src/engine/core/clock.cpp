/*
 * Adds up frame lengths into game time and, once virtual, derives the date and the monotonic time
 * from the same sums instead of the machine's clocks. Delta and Time move on in BeginFrame, so
 * code within one frame reads the same values.
 */
#include "engine/core/clock.h"

#include <ctime>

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

double Read(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

float Clock::Delta() { return times->delta; }
double Clock::Time() { return times->time; }
float Clock::RealDelta() { return times->realDelta; }
double Clock::RealTime() { return times->realTime; }
int64_t Clock::Frame() { return times->frame; }
float Clock::TimeScale() { return times->scale; }
// A negative scale becomes 0: scaling can stop game time but not reverse it.
void Clock::SetTimeScale(float scale) { times->scale = std::max(scale, 0.f); }

double Clock::UnixNow() { return IsVirtual() ? *times->virtualStart + Monotonic() : Read(CLOCK_REALTIME); }

double Clock::Monotonic() {
  // Unlike the steady clock, this one goes on while the machine sleeps, as the server's time does.
  return IsVirtual() ? times->realTime + times->skipped : Read(CLOCK_BOOTTIME);
}

void Clock::BeginFrame(float realDelta) {
  times->realDelta = realDelta;
  times->delta = realDelta * times->scale;
  times->realTime += realDelta;
  times->time += times->delta;
  ++times->frame;
}

// Takes off what has already passed, since UnixNow adds it back: after 5 s of frames and 10 s
// skipped, the start lies 15 s before unixNow.
void Clock::UseVirtual(double unixNow) { times->virtualStart = unixNow - times->realTime - times->skipped; }
bool Clock::IsVirtual() { return times->virtualStart.has_value(); }
// On a virtual clock this moves Monotonic and UnixNow, but neither Time nor RealTime.
void Clock::Skip(double seconds) { times->skipped += seconds; }

}  // namespace engine
