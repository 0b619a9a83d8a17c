/*
 * Turns the device's clock into at most one round of calls per second for each countdown. The
 * center asks its timers every frame, and a timer compares the time left with the value it last
 * announced, so frames within the same second make no call. When a timer reaches 0, the center
 * drops it.
 */
#include "liveops/toolkit/count_down_center.h"

#include "frame/time/time_util.h"

namespace brisvane {

// calledSeconds starts one above the first value so that this value is announced too: for 10 s, 10
// is less than 11.
CountDownTimer::CountDownTimer(int seconds, CountDownAction callback)
    : TargetTimestamp(int64_t{TimeUtil::GetCurrentUnixTimeStamp()} + seconds),
      calledSeconds(int64_t{seconds} + 1) {
  AddCountDownAction(std::move(callback));
}

void CountDownTimer::AddCountDownAction(CountDownAction callback) {
  if (callback && std::ranges::count(CallbackList, callback) == 0)
    CallbackList.push_back(std::move(callback));
}

void CountDownTimer::NotifyObserver(const Action& endCallback) {
  const int64_t left = TargetTimestamp - TimeUtil::GetCurrentUnixTimeStamp();
  if (left >= calledSeconds) return;
  const int seconds = static_cast<int>(std::max<int64_t>(left, 0));
  calledSeconds = seconds;
  // Goes through a copy, since a callback may add or remove actions on this timer.
  for (const CountDownAction& callback : std::vector(CallbackList)) {
    if (callback) RunContained([&] { callback(seconds); });
  }
  // endCallback has to drop the timer: after 0 is announced, a `left` of -1 would pass the test
  // above and announce 0 again.
  if (seconds == 0) endCallback();
}

std::shared_ptr<CountDownTimer> CountDownCenter::TimerOf(const std::string& key) const {
  const auto found = countdownDic.find(key);
  return found == countdownDic.end() ? nullptr : found->second;
}

void CountDownCenter::StartCountDown(int seconds, const std::string& key, CountDownAction callback) {
  countdownDic[key] = std::make_shared<CountDownTimer>(seconds, std::move(callback));
}

bool CountDownCenter::AddCountDownAction(const std::string& key, CountDownAction callback) {
  const auto timer = TimerOf(key);
  if (timer) timer->AddCountDownAction(std::move(callback));
  return timer != nullptr;
}

void CountDownCenter::RemoveCountDownAction(const std::string& key, const CountDownAction& callback) {
  if (const auto timer = TimerOf(key)) timer->RemoveCountDownAction(callback);
}

void CountDownCenter::ForceRefresh() {
  // A callback may stop or replace any countdown, its own too.
  for (const auto& entry : std::map(countdownDic)) {
    // Compares the timers, not just the keys, so that a countdown started under the same key
    // during the loop is not stopped by its predecessor.
    const auto isCurrent = [&] { return TimerOf(entry.first) == entry.second; };
    if (!isCurrent()) continue;
    entry.second->NotifyObserver([&] {
      if (isCurrent()) StopCountDown(entry.first);
    });
  }
}

REGISTER_COMPONENT(CountDownCenter);

}  // namespace brisvane
