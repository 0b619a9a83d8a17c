#pragma once

#include "frame/events/delegate.h"
#include "frame/prelude.h"

namespace brisvane {

// A method that takes the seconds left, as `const int&`: {this, &Dialog::OnTick}.
using CountDownAction = Delegate<const int>;

// Announces its start value, and then each second of the device's clock down to 0.
class CountDownTimer {
 public:
  CountDownTimer(int seconds, CountDownAction callback);

  void AddCountDownAction(CountDownAction callback);
  void RemoveCountDownAction(const CountDownAction& callback) { std::erase(CallbackList, callback); }
  void NotifyObserver(const Action& endCallback);

 private:
  int64_t TargetTimestamp;
  std::vector<CountDownAction> CallbackList;
  int64_t calledSeconds;
};

// Ticks countdowns by key, for the whole run.
class CountDownCenter : public Component {
 public:
  static inline Handle<CountDownCenter> DefaultCenter;

  // Replaces any countdown of that key.
  void StartCountDown(int seconds, const std::string& key, CountDownAction callback = {});
  void StopCountDown(const std::string& key) { countdownDic.erase(key); }
  // False when no countdown has that key.
  bool AddCountDownAction(const std::string& key, CountDownAction callback);
  void RemoveCountDownAction(const std::string& key, const CountDownAction& callback);
  void ForceRefresh();

 private:
  void Created() override { DefaultCenter = this; }
  void Update() override { ForceRefresh(); }
  std::shared_ptr<CountDownTimer> TimerOf(const std::string& key) const;

  std::map<std::string, std::shared_ptr<CountDownTimer>> countdownDic;
};

}  // namespace brisvane
