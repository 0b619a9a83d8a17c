#include "frame/reg.h"

namespace brisvane {
namespace {

constexpr float kShortestReport = 10;

// Reports the time spent in the foreground; short stretches add up until they are worth an event.
class ActivityLog : public Component {
  // The first stretch began with the run, some frames before this component.
  void Created() override { resumeTime = Clock::Monotonic() - Clock::RealTime(); }

  void AppPaused(bool paused) override {
    if (!paused) {
      resumeTime = Clock::Monotonic();
      return;
    }
    passedTime += static_cast<float>(Clock::Monotonic() - resumeTime);
    if (passedTime <= kShortestReport) return;
    const auto seconds = static_cast<int>(std::exchange(passedTime, 0));
    Reg::PlatformAPI->ReportRealTimeEvent("activity_time", std::to_string(seconds), "");
  }

  float passedTime = 0;
  double resumeTime = 0;
};

REGISTER_COMPONENT(ActivityLog);

}  // namespace
}  // namespace brisvane
