// Reading of inventory item assets and the list of the standard items' paths.
#include "game/town/model/InventoryItemContainer.h"

#include "engine/assets/JsonRead.h"
#include "engine/assets/Resources.h"

namespace game {

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<std::string>& InventoryItemContainer::StandardItemPaths() {
  static const std::vector<std::string> kPaths = {
      "Inventory/LandDeeds",
      "Inventory/Water",
      "Inventory/Electricity",
      "Inventory/Coal",
  };
  return kPaths;
}

// The result can be shorter than the path list, since a failed asset leaves no empty slot. Match
// items by id, not by their position in the paths.
std::vector<std::shared_ptr<const InventoryItemContainer>> InventoryItemContainer::LoadItems(
    const std::vector<std::string>& paths) {
  std::vector<std::shared_ptr<const InventoryItemContainer>> items;
  items.reserve(paths.size());
  for (const std::string& path : paths) {
    if (auto item = engine::Resources::Load<InventoryItemContainer>(path)) items.push_back(std::move(item));
  }
  return items;
}

void Read(const nlohmann::json& j, InventoryItemContainer& item, engine::ReadContext& ctx) {
  engine::ReadRequired(j, "id", item.id, ctx);
  // Stays null when the field is absent or null, and the category then keeps its default without
  // any error.
  const nlohmann::json* category = nullptr;
  if (j.is_object()) {
    if (auto it = j.find("catgoryType"); it != j.end() && !it->is_null()) category = &*it;
  }
  if (category) {
    // The key is spelled this way in the data, so correcting it here alone would make existing
    // assets lose their category. The scope makes errors name this field.
    auto scope = ctx.Field("catgoryType");
    engine::ReadEnumByName(
        *category, item.catgoryType, ctx,
        {{"NONE", InventoryItemCatgoryType::NONE}, {"COLLECTEABLE", InventoryItemCatgoryType::COLLECTEABLE}});
  }
  engine::ReadOptional(j, "inventoryName", item.inventoryName, ctx);
  engine::ReadOptional(j, "defaultValue", item.defaultValue, ctx);
  engine::ReadOptional(j, "uiIcon", item.uiIcon, ctx);
  engine::ReadOptional(j, "subTitle", item.subTitle, ctx);
  engine::ReadOptional(j, "info", item.info, ctx);
}

}  // namespace game
