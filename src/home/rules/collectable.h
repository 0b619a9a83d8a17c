// The escape objects as they are shipped: tools that dig the tunnel, and items.
#pragma once

#include "frame/prelude.h"

namespace brisvane {

struct ICollectable {
  virtual ~ICollectable() = default;
  virtual bool IsTool() const = 0;

  int GetId() const { return Id; }
  const std::string& GetName() const { return Name; }
  int GetUnlockLevel() const { return UnlockLevel; }
  const std::string& GetAssetName() const { return AssetName; }
  const std::string& GetDropAssetName() const { return DropAssetName; }
  const std::string& GetDramaTag() const { return DramaTag; }
  const std::string& GetDesc() const { return Description; }
  const std::string& GetUpgradeDesc() const { return UpgradeDescription; }

  // Unique among the tools, or among the items.
  int Id = 0;
  std::string Name;
  // The level whose win unlocks the object, and plays its drama if it has one.
  int UnlockLevel = 0;
  std::string DramaTag;
  std::string AssetName;
  std::string DropAssetName;
  std::string Description;
  std::string UpgradeDescription;
};

struct ToolVO : ICollectable {
  static ToolVO FromJson(const Json& json);
  bool IsTool() const override { return true; }

  // Inches of tunnel for each level won while this is the newest tool.
  float Speed = 0;
};

struct ItemVO : ICollectable {
  static ItemVO FromJson(const Json& json);
  bool IsTool() const override { return false; }

  float Value = 0;
};

struct ObjectListVO {
  static ObjectListVO FromJson(const Json& json);

  float TotalTunnelLength = 0;
  // Both lists rise by unlock level.
  int ToolCount = 0;
  std::vector<ToolVO> Tools;
  int ItemCount = 0;
  std::vector<ItemVO> Items;
};

}  // namespace brisvane
