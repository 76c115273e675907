// Editor-authored asset of one inventory item: id, display name, first-run amount and icon.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

namespace game {

/// Carried with the asset for the editor; no game rule reads it. Written in data by name or number.
enum class InventoryItemCatgoryType {
  NONE = 0,
  COLLECTEABLE = 1,
};

/// One item's asset, loaded from "Inventory/<Name>" under the content root.
class InventoryItemContainer {
 public:
  /// Resource paths of the standard items, in item-id order (land deeds, water, electricity, coal).
  static const std::vector<std::string>& StandardItemPaths();
  /// Loads each of `paths` in order; assets that fail to load are logged by the loader and left out.
  static std::vector<std::shared_ptr<const InventoryItemContainer>> LoadItems(const std::vector<std::string>& paths);

  /// The sprite name of the icon shown in rows, counters and requirement views.
  const std::string& GetIcon() const { return uiIcon; }
  /// The display name.
  const std::string& GetName() const { return inventoryName; }

  /// Item id (an `InventoryItemType` value for the standard items); required in data.
  int id = 0;
  InventoryItemCatgoryType catgoryType = InventoryItemCatgoryType::NONE;
  std::string inventoryName;
  /// Amount a player starts with when the save holds no entry for this id; negative reads as 0.
  int defaultValue = 0;
  /// Sprite name, e.g. "Icons/Water"; kept as text until the engine has a sprite asset.
  std::string uiIcon;
  std::string subTitle;
  std::string info;
};

/// Asset reader: "id" is required, every other field keeps its default when absent.
void Read(const nlohmann::json& j, InventoryItemContainer& item, engine::ReadContext& ctx);

}  // namespace game
