// Id-to-icon maps built once on wake, and the one step that turns a sprite name into a sprite.
#include "game/foundation/economy/CommonSpriteHandler.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/GlyphIcons.h"
#include "engine/render/SpriteGenerator.h"
#include "engine/text/Format.h"

namespace game {
namespace {

// Lists of id and sprite name pairs become maps when the manager wakes, and icon lookups then go
// from id to name to sprite. Currency, mine item and perk lookups read those maps, while inventory
// lookups ask an event for the name on each call. Both routes end in ResolveSprite, which fills a
// cache shared by all of them, so map lookups made before the wake step find nothing.
template <class Mapping, class IdOf, class NameOf>
void BuildNameMap(const std::vector<Mapping>& mappings, std::map<std::int32_t, std::string>& out,
                  std::string_view listName, IdOf idOf, NameOf nameOf) {
  out.clear();
  for (const Mapping& mapping : mappings) {
    const std::int32_t id = idOf(mapping);
    // emplace leaves an existing entry alone: with id 3 listed as "A" and then "B", the map keeps
    // "A" and the second pass only logs.
    if (!out.emplace(id, nameOf(mapping)).second) {
      engine::Log::Warning(
          engine::Format("CommonSpriteHandler: {0} lists id {1} more than once; using the first", listName, id));
    }
  }
}

}  // namespace

void CommonSpriteHandler::OnManagerAwake() {
  BuildNameMap(
      currencySpritesMappings, currencySpriteNames_, "currencySpritesMappings",
      [](const CurrencySpritesMapping& m) { return m.currencyId; },
      [](const CurrencySpritesMapping& m) { return m.currencySprite; });
  BuildNameMap(
      mineItemSpritesMappings, mineItemSpriteNames_, "mineItemSpritesMappings",
      [](const MineItemSpritesMapping& m) { return m.mineItemId; },
      [](const MineItemSpritesMapping& m) { return m.itemSprite; });
  BuildNameMap(
      buildingUpgradePerkSpritesMappings, perkSpriteNames_, "buildingUpgradePerkSpritesMappings",
      [](const BuildingUpgradePerkSpritesMapping& m) { return m.buildingUpgradePerkType; },
      [](const BuildingUpgradePerkSpritesMapping& m) { return m.upgragePerkSprite; });
  // Comes after the three maps are filled, so code reacting to it can already look icons up.
  OnLoadingDone();
}

CommonSpriteHandler::SpritePtr CommonSpriteHandler::GetCurrencySprite(std::int32_t currencyId) const {
  return Lookup(currencySpriteNames_, currencyId);
}

CommonSpriteHandler::SpritePtr CommonSpriteHandler::GetMineItemSprite(std::int32_t mineItemId) const {
  return Lookup(mineItemSpriteNames_, mineItemId);
}

CommonSpriteHandler::SpritePtr CommonSpriteHandler::GetUpgradePerkSprite(std::int32_t perkType) const {
  return Lookup(perkSpriteNames_, perkType);
}

CommonSpriteHandler::SpritePtr CommonSpriteHandler::GetInventorySprite(std::int32_t inventoryId) const {
  std::string iconName;
  // iconName goes in empty and is filled by reference; if no subscriber writes to it,
  // ResolveSprite turns the empty name into nullptr.
  onInventoryIconRequested.Raise(inventoryId, iconName);
  return ResolveSprite(iconName);
}

CommonSpriteHandler::SpritePtr CommonSpriteHandler::Lookup(const std::map<std::int32_t, std::string>& names,
                                                           std::int32_t id) const {
  auto it = names.find(id);
  return it == names.end() ? nullptr : ResolveSprite(it->second);
}

bool CommonSpriteHandler::IsGeneratedSpriteName(std::string_view name) {
  if (engine::GlyphIcons::IsDefined(name)) return true;
  // "Bar" has no slash, so "BarFill" matches too, while "Icons/Coin" does not match "Icon/" and
  // counts as generated only if GlyphIcons defines it. A name shorter than a prefix is compared
  // whole and fails.
  for (std::string_view prefix : {"Icon/", "Shape/", "Panel/", "Bar"})
    if (name.substr(0, prefix.size()) == prefix) return true;
  return false;
}

CommonSpriteHandler::SpritePtr CommonSpriteHandler::ResolveSprite(const std::string& spriteName) const {
  if (spriteName.empty()) return nullptr;
  if (auto it = resolvedSprites_.find(spriteName); it != resolvedSprites_.end()) return it->second;
  // Names the sprite generator makes ("Icons/Coin", "Shape/Circle", ...) resolve to its sprites; any
  // other name is a sprite that carries its name and no texture, drawn as a placeholder.
  SpritePtr resolved;
  if (IsGeneratedSpriteName(spriteName)) {
    resolved = engine::SpriteGenerator::Get(spriteName);
  } else {
    // Created non-const so the name can be set before the sprite is shared as pointer to const.
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = spriteName;
    resolved = std::move(sprite);
  }
  // Placeholders are cached as well, so a name keeps its first result even if it would resolve
  // differently later.
  resolvedSprites_.emplace(spriteName, resolved);
  return resolved;
}

}  // namespace game
