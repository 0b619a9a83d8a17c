#pragma once

#include "frame/base/singleton.h"
#include "frame/prelude.h"

namespace brisvane::CrossChallenge {

// The moments of a level's life, as flags.
enum class TriggerStage {
  BeforeScene = 1,
  AfterScene = 2,
  WillEnterLevel = 4,
  DidEnterLevel = 8,
  WillExitLevel = 16,
  DidExitLevel = 32,
  MatchAnswer = 64,
  MatchAnswerFinished = 128,
};

constexpr TriggerStage operator|(TriggerStage a, TriggerStage b) {
  return static_cast<TriggerStage>(static_cast<int>(a) | static_cast<int>(b));
}

// A component that hears the stages it asks for, one at a time.
class TriggerBase : public Component {
 public:
  virtual TriggerStage GetTriggerStage() const = 0;
  virtual void Check(TriggerStage stage) = 0;

 protected:
  void Created() override;
  void Destroyed() override;
};

class TriggerManager final : public Singleton<TriggerManager> {
 public:
  static void Register(TriggerStage stage, TriggerBase& trigger);
  static void Deregister(TriggerStage stage, TriggerBase& trigger);
  static void Check(TriggerStage stage);

 private:
  std::map<TriggerStage, std::vector<Handle<TriggerBase>>> triggerDict;
};

}  // namespace brisvane::CrossChallenge
