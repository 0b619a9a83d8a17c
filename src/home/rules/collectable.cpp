/*
 * Builds the tool and item records from JSON. One template fills the fields that both kinds share,
 * and each FromJson then adds the one number that only its kind has.
 */
#include "home/rules/collectable.h"

#include "frame/helpers/records.h"

namespace brisvane {
namespace {

// T has to offer the fields of ICollectable. Returning the concrete type lets the caller go on to
// fill in its own field.
template <class T>
T ReadCollectable(const Json& json) {
  T object;
  object.Id = json["Id"].AsInt();
  object.Name = json["Name"].AsString();
  object.UnlockLevel = json["UnlockLevel"].AsInt();
  object.DramaTag = json["DramaTag"].AsString();
  object.AssetName = json["AssetName"].AsString();
  object.DropAssetName = json["DropAssetName"].AsString();
  object.Description = json["Description"].AsString();
  object.UpgradeDescription = json["UpgradeDescription"].AsString();
  return object;
}

}  // namespace

ToolVO ToolVO::FromJson(const Json& json) {
  auto tool = ReadCollectable<ToolVO>(json);
  tool.Speed = json["Speed"].AsFloat();
  return tool;
}

ItemVO ItemVO::FromJson(const Json& json) {
  auto item = ReadCollectable<ItemVO>(json);
  item.Value = json["Value"].AsFloat();
  return item;
}

ObjectListVO ObjectListVO::FromJson(const Json& json) {
  // The two counts are taken as the file gives them, not from the sizes of the lists.
  return {.TotalTunnelLength = json["TotalTunnelLength"].AsFloat(),
          .ToolCount = json["ToolCount"].AsInt(),
          .Tools = ReadRecords<ToolVO>(json["Tools"]),
          .ItemCount = json["ItemCount"].AsInt(),
          .Items = ReadRecords<ItemVO>(json["Items"])};
}

}  // namespace brisvane
