// Icons of currencies, mine items, upgrade perks and inventory items, looked up by id.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/event/Event.h"
#include "engine/render/Sprite.h"

#include "game/foundation/managers/Manager.h"

namespace game {

/// One currency's icon; `currencySprite` is a sprite name such as "Icons/Coin".
struct CurrencySpritesMapping {
  std::int32_t currencyId = 0;
  std::string currencySprite;
};

/// One mine item's icon, by mine item id.
struct MineItemSpritesMapping {
  std::int32_t mineItemId = 0;
  std::string itemSprite;
};

/// One upgrade perk's icon; the perk type is the numeric value of the town's BuildingUpgradePerkType.
struct BuildingUpgradePerkSpritesMapping {
  std::int32_t buildingUpgradePerkType = 0;
  std::string upgragePerkSprite;
};

/// Manager that hands out shared icons. The mapping lists and the extra sprite names are set before
/// the object is activated; they are read once when the manager wakes, the first mapping of an id
/// winning (later duplicates are logged and ignored). Icons are named in data and resolved to sprites
/// in one place, so every caller gets the same sprite object per name. A missing mapping gives nullptr.
/// Inventory icons belong to the town: GetInventorySprite asks onInventoryIconRequested, which the
/// town's inventory manager subscribes to (bound to itself) and answers with the item's icon name.
/// Main thread only.
class CommonSpriteHandler : public SerializedManager<CommonSpriteHandler> {
 public:
  using SpritePtr = std::shared_ptr<const engine::Sprite>;

  /// (inventory item id, icon name to fill in): a subscriber that knows the item writes its icon's
  /// sprite name; left empty, the item has no icon.
  static inline engine::Event<int, std::string&> onInventoryIconRequested;

  /// The icon of `currencyId`, or nullptr when no mapping has it.
  SpritePtr GetCurrencySprite(std::int32_t currencyId) const;
  /// The icon of `mineItemId`, or nullptr.
  SpritePtr GetMineItemSprite(std::int32_t mineItemId) const;
  /// The icon of a perk type given by its numeric value, or nullptr.
  SpritePtr GetUpgradePerkSprite(std::int32_t perkType) const;
  /// The icon of a perk type given as the town's enum, or nullptr.
  template <class PerkType>
  requires std::is_enum_v<PerkType> SpritePtr GetUpgradePerkSprite(PerkType perkType)
  const { return GetUpgradePerkSprite(static_cast<std::int32_t>(perkType)); }
  /// The icon the town names for `inventoryId`, or nullptr when nobody answers (no such item, or no
  /// inventory manager).
  SpritePtr GetInventorySprite(std::int32_t inventoryId) const;

  /// The extra sprites of the building upgrade screen; nullptr when unnamed.
  SpritePtr ServeTimerSprite() const { return ResolveSprite(serveTimer); }
  SpritePtr AttendeeSprite() const { return ResolveSprite(attendeeSprite); }
  SpritePtr DarkAttendeeSprite() const { return ResolveSprite(darkAttendeeSprite); }

  std::vector<CurrencySpritesMapping> currencySpritesMappings;
  std::vector<MineItemSpritesMapping> mineItemSpritesMappings;
  std::vector<BuildingUpgradePerkSpritesMapping> buildingUpgradePerkSpritesMappings;
  /// Sprite names of the upgrade screen's service timer and its attendee icons.
  std::string serveTimer;
  std::string attendeeSprite;
  std::string darkAttendeeSprite;

 protected:
  /// Builds the id maps from the lists, then reports loaded.
  void OnManagerAwake() override;

 private:
  /// Whether the engine's sprite generator makes the sprite of this name (a shape or a defined icon).
  static bool IsGeneratedSpriteName(std::string_view name);
  /// The single place where a sprite name becomes a sprite; an empty name gives nullptr.
  SpritePtr ResolveSprite(const std::string& spriteName) const;
  SpritePtr Lookup(const std::map<std::int32_t, std::string>& names, std::int32_t id) const;

  std::map<std::int32_t, std::string> currencySpriteNames_;
  std::map<std::int32_t, std::string> mineItemSpriteNames_;
  std::map<std::int32_t, std::string> perkSpriteNames_;
  // One sprite object per name for the manager's life, so repeated lookups share it.
  mutable std::map<std::string, SpritePtr, std::less<>> resolvedSprites_;
};

}  // namespace game
