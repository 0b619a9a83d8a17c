/*
 * Puts pictures from ObjectList into the Image nodes of a set and switches those nodes on and off.
 * A view picks its picture in Created from what Configure has read, so ObjectList must exist by
 * then. The free functions work on a finished set and change which nodes are active, and for the
 * hole also the picture.
 */
#include "story/escape/object_views.h"

#include "home/rules/object_manager.h"
#include "story/escape/object_list.h"
#include "story/rules/game_data.h"

namespace brisvane {

REGISTER_COMPONENT(Tool);
REGISTER_COMPONENT(Item);

void ObjectView::Configure(const Json& settings) { Id = settings["Id"].AsInt(); }

void ObjectView::ChangeSprite(PictureRef sprite) {
  const Handle<Image> iconImage = Find<Image>("");
  iconImage->SetPicture(std::move(sprite));
  iconImage->SetNativeSize();
}

void Tool::Configure(const Json& settings) {
  ObjectView::Configure(settings);
  if (settings.Has("defaultSprite")) defaultSprite = Picture::Load(settings["defaultSprite"].AsString());
}

void Tool::Created() {
  ChangeSprite(defaultSprite ? defaultSprite : ObjectList::Instance->GetToolSprite(Id));
}

void Item::Configure(const Json& settings) {
  ObjectView::Configure(settings);
  maxId = settings["maxId"].AsInt();
  useDropAsset = settings["useDropAsset"].AsBool();
}

void Item::Created() {
  const ObjectList& list = *ObjectList::Instance;
  ChangeSprite(useDropAsset ? list.GetItemDropSprite(ShownId()) : list.GetItemSprite(ShownId()));
}

int Item::ShownId() const {
  const ItemVO* item = ObjectManager::GetItemVoById(Id);
  const ItemVO* successor = ObjectManager::GetItemVoById(maxId);
  // If the successor unlocks at level 20, level 20 still shows the poster and level 21 shows the
  // successor. An unknown maxId leaves the item as it is.
  const bool isReplaced =
      item && item->Name == "POSTER" && successor && successor->UnlockLevel < GameData::CurrentLevel;
  return isReplaced ? maxId : Id;
}

void ShowEscapeObjects(Node& set, int toolId) {
  for (Tool* tool : set.AllBelow<Tool>()) tool->SetActive(tool->Id == toolId);
  for (Item* item : set.AllBelow<Item>()) {
    // Compares the item's own Id, not ShownId(), so a replaced poster still shows only while the
    // player holds the poster's id.
    item->SetActive(std::ranges::count(ObjectManager::CurrentItems(), item->Id, &ItemVO::Id) > 0);
  }
}

void HideEscapeTools(Node& set) {
  for (Tool* tool : set.AllBelow<Tool>()) tool->SetActive(false);
}

void ShowHole(Image& holeImage) {
  holeImage.SetPicture(ObjectList::Instance->GetHoleSprite());
  holeImage.SetActive(holeImage.GetPicture() != nullptr);
}

}  // namespace brisvane
