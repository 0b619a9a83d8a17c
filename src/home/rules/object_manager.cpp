/*
 * Holds the catalogue of tools and items together with a snapshot of what the player has unlocked
 * and how long the tunnel is. Init loads the catalogue and takes the first snapshot; after that a
 * listener takes a new one whenever the highest passed level changes. The snapshot points into the
 * catalogue, so the two have to be renewed together. Questions about a level go straight to the
 * catalogue and don't depend on the snapshot.
 */
#include "home/rules/object_manager.h"

#include "frame/helpers/records.h"
#include "frame/reg.h"
#include "frame/storage/cplayer_prefs.h"
#include "frame/storage/pref_keys.h"
#include "story/rules/game_data.h"

namespace brisvane {
namespace {

constexpr float kBoostFactor = 2;

struct Objects {
  ObjectListVO catalogue;
  std::vector<const ToolVO*> currentTools;
  std::vector<const ItemVO*> currentItems;
  float tunnelLength = 0;
};
RunState<Objects> objects;

const std::vector<ToolVO>& Tools() { return objects->catalogue.Tools; }
const std::vector<ItemVO>& Items() { return objects->catalogue.Items; }

template <class T>
std::vector<const T*> Active(const std::vector<T>& all) {
  std::vector<const T*> active;
  for (const T& object : all) {
    // An object counts from the moment its own level is passed: one with UnlockLevel 5 is active
    // at a MaxPassedLevel of 5.
    if (object.UnlockLevel <= GameData::MaxPassedLevel) active.push_back(&object);
  }
  return active;
}

template <class T>
ObjectRange<T> RangeAround(const std::vector<T>& all, int level) {
  // Relies on the list rising by unlock level. For objects at 1, 5 and 9, level 5 gives the pair 1
  // and 5, while level 6 gives 5 and 9.
  return {LastWhere(all, [&](const T& object) { return object.UnlockLevel < level; }),
          FirstWhere(all, [&](const T& object) { return object.UnlockLevel >= level; })};
}

int IdOf(const ICollectable* object) { return object ? object->Id : 0; }

// When a tool and an item share the level, the tool is the one returned.
const ICollectable* UnlockedAt(int level) {
  if (const ToolVO* tool = FirstWith(Tools(), &ToolVO::UnlockLevel, level)) return tool;
  return FirstWith(Items(), &ItemVO::UnlockLevel, level);
}

// Each tool digs from its unlock level until the next one takes over.
float TunnelLength(const std::vector<const ToolVO*>& tools, float factor) {
  // Tools at levels 1 and 5 with speeds 2 and 3 give 2 * 4 + 3 * 3 = 17 at a highest level of 8,
  // or 34 with the boost. A tool adds nothing yet at the level that unlocks it.
  float length = 0;
  for (size_t i = 0; i < tools.size(); ++i) {
    const int until = i + 1 < tools.size() ? tools[i + 1]->UnlockLevel : GameData::MaxPassedLevel;
    length += factor * tools[i]->Speed * static_cast<float>(until - tools[i]->UnlockLevel);
  }
  return length;
}

}  // namespace

void ObjectManager::Init() {
  objects->catalogue = ObjectListVO::FromJson(Content::Tree("Objects/GameObjects"));
  // Has to follow the loading, because the snapshot takes pointers into the catalogue.
  UpdateData(GameData::MaxPassedLevel);
  Reg::EventDispatcher.AddEventListener(AppEventType::MaxPassedLevelChanged,
                                        STATIC_HANDLER(ObjectManager, OnMaxPassedLevelChanged));
}

void ObjectManager::Dispose() {
  Reg::EventDispatcher.RemoveEventListener(AppEventType::MaxPassedLevelChanged,
                                           STATIC_HANDLER(ObjectManager, OnMaxPassedLevelChanged));
}

void ObjectManager::OnMaxPassedLevelChanged(const AppEventOf<int>& event) { UpdateData(event.Data); }

void ObjectManager::UpdateData(int level) {
  // `level` decides only about the boost; the lists and the length go by GameData::MaxPassedLevel.
  // The factor applies to the whole length, not just to the levels that the boost covered.
  const bool boosted = CPlayerPrefs::GetInt(PrefKeys::BOOST_UNTIL_DAY) >= level;
  objects->currentTools = GetAllActiveTools();
  // Reads the tools stored on the line above, so the order matters.
  objects->tunnelLength = TunnelLength(objects->currentTools, boosted ? kBoostFactor : 1);
  objects->currentItems = GetAllActiveItems();
}

const ObjectListVO& ObjectManager::ObjectListVo() { return objects->catalogue; }
const std::vector<const ToolVO*>& ObjectManager::CurrentTools() { return objects->currentTools; }
const std::vector<const ItemVO*>& ObjectManager::CurrentItems() { return objects->currentItems; }
float ObjectManager::CurrentTunnelLength() { return objects->tunnelLength; }
float ObjectManager::TotalTunnelLength() { return objects->catalogue.TotalTunnelLength; }
// This progress lasts until the next UpdateData, which computes the length anew.
void ObjectManager::AddTunnelProgress(int num) { objects->tunnelLength += static_cast<float>(num); }

std::vector<const ToolVO*> ObjectManager::GetAllActiveTools() { return Active(Tools()); }
std::vector<const ItemVO*> ObjectManager::GetAllActiveItems() { return Active(Items()); }
const ToolVO* ObjectManager::GetToolVoById(int id) { return FirstWith(Tools(), &ToolVO::Id, id); }
const ItemVO* ObjectManager::GetItemVoById(int id) { return FirstWith(Items(), &ItemVO::Id, id); }
// The range includes the level it is asked for, hence the + 1: with 5 passed, the search starts at
// 6 and skips what 5 has already unlocked.
const ToolVO* ObjectManager::GetNextUnLockTool() {
  return GetRangeToolVos(GameData::MaxPassedLevel + 1).next;
}
const ItemVO* ObjectManager::GetNextUnLockItem() {
  return GetRangeItemVos(GameData::MaxPassedLevel + 1).next;
}
// `previous` lies strictly below the level asked for, so the + 1 lets an object unlocked at
// `level` itself count.
int ObjectManager::GetToolId(int level) { return IdOf(GetRangeToolVos(level + 1).previous); }
int ObjectManager::GetItemId(int level) { return IdOf(GetRangeItemVos(level + 1).previous); }
ObjectRange<ToolVO> ObjectManager::GetRangeToolVos(int level) { return RangeAround(Tools(), level); }
ObjectRange<ItemVO> ObjectManager::GetRangeItemVos(int level) { return RangeAround(Items(), level); }

ObjectRange<ICollectable> ObjectManager::GetRangeObjects(int levelOrder) {
  const auto items = GetRangeItemVos(levelOrder);
  const auto tools = GetRangeToolVos(levelOrder);
  // Starts from the items and puts a tool in where it is nearer to the level. With an item at 5
  // and a tool at 7 before level 10, the tool becomes the previous object.
  ObjectRange<ICollectable> range{items.previous, items.next};
  if (!items.previous || (tools.previous && items.previous->UnlockLevel < tools.previous->UnlockLevel)) {
    range.previous = tools.previous;
  }
  // If both lists are exhausted, this assigns null, and `next` stays null.
  if (!items.next || (tools.next && items.next->UnlockLevel >= tools.next->UnlockLevel))
    range.next = tools.next;
  return range;
}

bool ObjectManager::IsUnlockingObjectAtLevel(int level) { return UnlockedAt(level) != nullptr; }

bool ObjectManager::IsObjectHaveTag(int level) {
  const ICollectable* object = UnlockedAt(level);
  return object && !object->DramaTag.empty();
}

}  // namespace brisvane
