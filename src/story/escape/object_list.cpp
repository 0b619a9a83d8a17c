/*
 * Loads the pictures named in the settings from one folder, then answers lookups by tool or item
 * id. A lookup turns the id into its VO through ObjectManager and searches the loaded list for the
 * VO's asset name, so an unknown id and an unlisted picture both give null. The hole picture has
 * no id: it follows from the tunnel length and the highest passed level.
 */
#include "story/escape/object_list.h"

#include "frame/helpers/collection_helper.h"
#include "home/rules/object_manager.h"
#include "story/rules/game_data.h"

namespace brisvane {

REGISTER_COMPONENT(ObjectList);

namespace {

constexpr int kLevelsOfHoleGrowth = 51;

std::vector<PictureRef> LoadAll(const std::string& folder, const Json& names) {
  std::vector<PictureRef> pictures;
  for (const std::string& name : names.AsStrings()) {
    // A picture that fails to load is left out, so a list can be shorter than its names and later
    // pictures move up.
    if (PictureRef picture = Picture::Load(folder + "/" + name)) pictures.push_back(std::move(picture));
  }
  return pictures;
}

PictureRef Named(const std::vector<PictureRef>& pictures, const std::string& name) {
  // The slash makes the whole last part of the name match: "axe" does not find "tools/pickaxe".
  return CollectionHelper::Find(
      pictures, [&](const PictureRef& picture) { return picture->Name().ends_with("/" + name); });
}

}  // namespace

void ObjectList::Configure(const Json& settings) {
  const std::string folder = settings["folder"].AsString();
  escapeToolSprites = LoadAll(folder, settings["escapeToolSprites"]);
  escapeItemSprites = LoadAll(folder, settings["escapeItemSprites"]);
  // Items drop in as they look, unless the template says otherwise.
  const Json& drops = settings["escapeDropItemSprites"];
  escapeDropItemSprites = drops.IsNull() ? escapeItemSprites : LoadAll(folder, drops);
  holeSprites = LoadAll(folder, settings["holeSprites"]);
}

PictureRef ObjectList::GetToolSprite(int toolId) const {
  const ToolVO* tool = ObjectManager::GetToolVoById(toolId);
  return tool ? Named(escapeToolSprites, tool->AssetName) : nullptr;
}

PictureRef ObjectList::GetItemSprite(int itemId) const {
  const ItemVO* item = ObjectManager::GetItemVoById(itemId);
  return item ? Named(escapeItemSprites, item->AssetName) : nullptr;
}

PictureRef ObjectList::GetItemDropSprite(int itemId) const {
  const ItemVO* item = ObjectManager::GetItemVoById(itemId);
  return item ? Named(escapeDropItemSprites, item->DropAssetName) : nullptr;
}

PictureRef ObjectList::GetDropObjectSprite(const ICollectable& collectable) const {
  return collectable.IsTool() ? GetToolSprite(collectable.GetId()) : GetItemDropSprite(collectable.GetId());
}

PictureRef ObjectList::GetHoleSprite() const {
  if (ObjectManager::CurrentTunnelLength() == 0 || holeSprites.empty()) return nullptr;
  const int count = static_cast<int>(holeSprites.size());
  // With more than 51 pictures the division gives 0; the floor of 1 keeps the next line from
  // dividing by zero.
  const int levelsPerStage = std::max(kLevelsOfHoleGrowth / count, 1);
  // With 5 pictures a stage lasts 10 levels: levels 0 to 19 give the first, 20 the second, and 50
  // or more the last.
  return holeSprites[std::clamp(GameData::MaxPassedLevel / levelsPerStage, 1, count) - 1];
}

}  // namespace brisvane
