#pragma once

#include "frame/events/app_event.h"
#include "frame/prelude.h"
#include "home/rules/collectable.h"

namespace brisvane {

// The objects unlocked last before a level, and first at or after it. Either may be null.
template <class T>
struct ObjectRange {
  const T* previous = nullptr;
  const T* next = nullptr;
};

// Which escape objects the player has earned, and how far they have dug the tunnel. Lookups give
// null, or the id 0, when they find nothing; what they point at lasts until the next Init.
class ObjectManager {
 public:
  // After GameData::Init. From then on the state follows the highest level passed.
  static void Init();
  static void Dispose();
  static void OnMaxPassedLevelChanged(const AppEventOf<int>& event);
  // The tunnel counts double while the boost covers `level`.
  static void UpdateData(int level);

  static const ObjectListVO& ObjectListVo();
  static const std::vector<const ToolVO*>& CurrentTools();
  static const std::vector<const ItemVO*>& CurrentItems();
  // In inches.
  static float CurrentTunnelLength();
  static float TotalTunnelLength();
  static void AddTunnelProgress(int num);

  static std::vector<const ToolVO*> GetAllActiveTools();
  static std::vector<const ItemVO*> GetAllActiveItems();
  static const ToolVO* GetToolVoById(int id);
  static const ItemVO* GetItemVoById(int id);
  static const ToolVO* GetNextUnLockTool();
  static const ItemVO* GetNextUnLockItem();
  // The newest object once `level` is won.
  static int GetToolId(int level);
  static int GetItemId(int level);

  static ObjectRange<ToolVO> GetRangeToolVos(int level);
  static ObjectRange<ItemVO> GetRangeItemVos(int level);
  // On a tie the item is the previous object and the tool the next.
  static ObjectRange<ICollectable> GetRangeObjects(int levelOrder);
  static bool IsUnlockingObjectAtLevel(int level);
  // Whether the object that this level unlocks has a drama.
  static bool IsObjectHaveTag(int level);
};

}  // namespace brisvane
