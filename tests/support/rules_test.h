#pragma once

#include "app/rules_hooks.h"
#include "frame/reg.h"
#include "frame/storage/cplayer_prefs.h"
#include "support/engine_test.h"
#include "support/fake_host.h"

namespace brisvane {

// The game's rules on a fake host, without any screen. A test loads the managers that it needs.
class RulesTest : public EngineTest {
 protected:
  static constexpr double kHour = 60 * 60;
  static constexpr double kDay = 24 * kHour;

  RulesTest() { Connect(); }

  // The host keeps its answers.
  void Restart() {
    const auto answers = host->answers;
    EngineTest::Restart();
    Connect();
    host->answers = answers;
  }

  void SetRemoteConfig(const char* json) { host->answers["getConfigString"] = json; }

  FakeHost* host = nullptr;

 private:
  void Connect() {
    host = &FakeHost::Connect();
    SetRulesHooks();
  }
};

// Keeps what the global bus carries: the types in order, and the payloads that are numbers.
class BusRecorder : public Mortal {
 public:
  BusRecorder(std::initializer_list<AppEventType> heard) {
    for (const AppEventType type : heard) Reg::EventDispatcher.AddEventListener(type, HANDLER(OnEvent));
  }

  std::vector<AppEventType> types;
  std::vector<int> numbers;

 private:
  void OnEvent(const AppEvent& event) {
    types.push_back(event.Type);
    if (const auto* number = dynamic_cast<const AppEventOf<int>*>(&event)) numbers.push_back(number->Data);
    if (const auto* flag = dynamic_cast<const AppEventOf<bool>*>(&event)) numbers.push_back(flag->Data);
  }
};

}  // namespace brisvane
