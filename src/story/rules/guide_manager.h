#pragma once

#include "frame/events/cross_event_dispatcher.h"
#include "frame/prelude.h"
#include "story/rules/guide_vo.h"
#include "story/rules/i_guide_object.h"

namespace brisvane {

// The player's place in one tutorial.
struct GuideRecord {
  std::string GroupKey;
  int StepId = 0;
};
// The registry and the group's tutorial share one record.
using GuideRecordRef = std::shared_ptr<GuideRecord>;

// The tutorials' groups and records for the whole run, and their objects in the current scene.
class GuideManager {
 public:
  static Core::Events::CrossEventDispatcher& EventBus();

  static void Init();
  // The stored record, put back to the step from which its tutorial resumes.
  static GuideRecordRef LoadGuideRecord(const std::string& groupKey);
  // An empty group, or null, for an unknown key.
  static GuideGroupVO GetGroup(const std::string& groupKey);
  static GuideRecordRef GetGuideRecord(const std::string& groupKey);
  static void SaveGuideRecord(const std::string& groupKey, const GuideRecord& record, bool autoSave = true);

  static void CheckAllGuidesCompleted(bool broadcast);
  static bool IsAllGuidesCompleted();
  static bool IsAllChallengeGuidesCompleted();

  static void Resigter(const std::string& groupKey, IGuideObject& guideObject);
  // Null unless the group has a live object of that class in this scene.
  template <class T = IGuideObject>
  static T* Get(const std::string& groupKey) {
    return dynamic_cast<T*>(Find(groupKey));
  }
  // Forgets the scene's objects.
  static void Clear();
  // Asks the scene's tutorials, in the order of their creation, until one starts.
  static void TriggerGuide();

 private:
  static IGuideObject* Find(const std::string& groupKey);
};

}  // namespace brisvane
