/*
 * Delivers the stages of a level to the components that asked for them. A TriggerBase registers
 * when created and deregisters when destroyed, both times with the flags from GetTriggerStage, so
 * these must not change in between. Check calls the triggers with one flag at a time, and
 * GuideTrigger turns each into a GUIDE_PROGRESS event.
 */
#include "crossword/guides/trigger_manager.h"

#include "story/rules/guide_manager.h"

namespace brisvane::CrossChallenge {
namespace {

using enum TriggerStage;

// Splits a mask into single flags, lowest first: 68 gives WillEnterLevel (4) and MatchAnswer (64).
// The loop stops at MatchAnswerFinished, so a higher flag would need a new bound.
std::vector<TriggerStage> FlagsOf(TriggerStage stages) {
  std::vector<TriggerStage> flags;
  for (int flag = 1; flag <= static_cast<int>(MatchAnswerFinished); flag *= 2) {
    if (static_cast<int>(stages) & flag) flags.push_back(static_cast<TriggerStage>(flag));
  }
  return flags;
}

// Passes the level's stages on to the tutorials' bus.
class GuideTrigger final : public TriggerBase {
  TriggerStage GetTriggerStage() const override {
    return WillEnterLevel | DidEnterLevel | WillExitLevel | DidExitLevel | MatchAnswer | MatchAnswerFinished;
  }

  void Check(TriggerStage stage) override {
    GuideManager::EventBus().DispatchEvent(Core::Events::CrossAppEventType::GUIDE_PROGRESS, stage);
  }
};

REGISTER_COMPONENT(GuideTrigger);

}  // namespace

void TriggerBase::Created() { TriggerManager::Register(GetTriggerStage(), *this); }
void TriggerBase::Destroyed() { TriggerManager::Deregister(GetTriggerStage(), *this); }

void TriggerManager::Register(TriggerStage stage, TriggerBase& trigger) {
  for (const TriggerStage flag : FlagsOf(stage)) {
    auto& triggers = Prepare().triggerDict[flag];
    // A trigger registered twice for a flag is still called once.
    if (std::ranges::count(triggers, Handle(trigger)) == 0) triggers.emplace_back(trigger);
  }
}

void TriggerManager::Deregister(TriggerStage stage, TriggerBase& trigger) {
  if (!_instance) return;
  for (const TriggerStage flag : FlagsOf(stage)) std::erase(_instance->triggerDict[flag], Handle(trigger));
}

void TriggerManager::Check(TriggerStage stage) {
  if (!_instance) return;
  for (const TriggerStage flag : FlagsOf(stage)) {
    // Walks a copy of the list, since a trigger may register or deregister others while it is
    // being called, which would upset the loop.
    for (const auto& trigger : std::vector(_instance->triggerDict[flag])) trigger->Check(flag);
  }
}

}  // namespace brisvane::CrossChallenge
