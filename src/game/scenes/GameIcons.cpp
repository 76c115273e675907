// The icon table: which picture stands for which thing.
#include "game/scenes/GameIcons.h"

#include <algorithm>
#include <utility>

#include "engine/render/GlyphIcons.h"

namespace game {
namespace {

struct IconDef {
  const char* name;
  char32_t codepoint;
  engine::GlyphIcons::Style style = engine::GlyphIcons::Style::Colour;
};

constexpr auto kGreyed = engine::GlyphIcons::Style::Greyed;

// Pictures are chosen to read at 40 px on the dark top bar and on light panels alike.
constexpr IconDef kIcons[] = {
    // Currencies and items.
    {icons::kCoin, 0x1FA99},        // coin
    {icons::kGem, 0x1F48E},         // gem stone
    {icons::kPopulation, 0x1F465},  // busts in silhouette
    {icons::kLandDeed, 0x1F4DC},    // scroll
    {icons::kWater, 0x1F4A7},       // droplet
    {icons::kElectricity, 0x26A1},  // high voltage
    {icons::kCoal, 0x1FAA8},        // rock
    // Mine tools and finds.
    {icons::kPickAxe, 0x26CF},        // pick
    {icons::kDrill, 0x1FA9B},         // screwdriver: the nearest thing to a drill bit
    {icons::kBomb, 0x1F4A3},          // bomb
    {icons::kExplosive, 0x1F9E8},     // firecracker
    {icons::kChest, 0x1F4E6},         // package
    {icons::kPremiumChest, 0x1F9F0},  // toolbox: a red chest
    {icons::kCoinPile, 0x1F4B0},      // money bag
    // Building kinds (small icons) and the build cards' pictures.
    {icons::kHouse, 0x1F3E0},
    {"Icons/Restaurant", 0x1F37D},   // fork and knife with plate
    {"Icons/Supermarket", 0x1F3EA},  // convenience store
    {"Icons/Bank", 0x1F3E6},
    {"Icons/ElectricityGenerator", 0x1F3ED},            // factory
    {"Icons/WaterReservoir", 0x1F6E2},                  // drum: a water tank
    {"Icons/LandDeedOffice", 0x1F3DB},                  // classical building
    {icons::kConstruction, 0x1F3D7},                    // building construction
    {"Icons/Buildings/House_StarterCottage", 0x1F6D6},  // hut
    {"Icons/Buildings/House_PastelCottage", 0x1F3E0},   // house
    {"Icons/Buildings/House_MintTownhouse", 0x1F3D8},   // houses
    {"Icons/Buildings/House_RoseTownhouse", 0x1F3D8},
    {"Icons/Buildings/House_GardenVilla", 0x1F3E1},  // house with garden
    {"Icons/Buildings/House_SkyVilla", 0x1F3F0},     // castle
    {"Icons/Buildings/Restaurant", 0x1F37D},
    {"Icons/Buildings/Supermarket", 0x1F3EA},
    {"Icons/Buildings/Bank", 0x1F3E6},
    {"Icons/Buildings/ElectricityGenerator", 0x1F3ED},
    {"Icons/Buildings/WaterReservoir", 0x1F6E2},
    {"Icons/Buildings/LandDeedOffice", 0x1F3DB},
    // Upgrade perks by type, and the upgrade screen's service icons.
    {"Icons/Perk/1", 0x1F4C8},        // income: chart increasing
    {"Icons/Perk/2", 0x1F6B6},        // waiting queue: person walking
    {"Icons/Perk/3", 0x1FA91},        // seats: chair
    {"Icons/Perk/4", 0x23E9},         // service speed: fast-forward
    {"Icons/Perk/5", 0x1F481},        // servers: person at the desk
    {"Icons/Perk/6", 0x1FAD9},        // storage capacity: jar
    {"Icons/Perk/7", 0x1F381},        // reward: gift
    {"Icons/Perk/8", 0x1F50C},        // usage: plug
    {icons::kServeTimer, 0x23F1},     // stopwatch
    {icons::kAttendee, 0x1F9D1},      // person
    {icons::kDarkAttendee, 0x1F464},  // bust in silhouette
    // Upgrade tracks.
    {"Icons/Upgrade_Rooms", 0x1F6CF},    // bed
    {"Icons/Upgrade_Table", 0x1FA91},    // chair
    {"Icons/Upgrade_Queue", 0x1F6B6},    // person walking
    {"Icons/Upgrade_Chef", 0x1F373},     // cooking
    {"Icons/Upgrade_Menu", 0x1F4D6},     // open book
    {"Icons/Upgrade_Cashier", 0x1F4B3},  // credit card
    {"Icons/Upgrade_Shelves", 0x1F96B},  // canned food
    {"Icons/Upgrade_Trolley", 0x1F6D2},  // shopping cart
    {"Icons/Upgrade_Turbine", 0x1F300},  // cyclone
    {"Icons/Upgrade_Tank", 0x1FAA3},     // bucket
    {"Icons/Upgrade_Survey", 0x1F9ED},   // compass
    // Mini-game machine parts.
    {"Icons/Component/Excavator", 0x1F69C},        // tractor
    {"Icons/Component/Rope", 0x1FAA2},             // knot
    {"Icons/Component/Vacuum", 0x1F32A},           // tornado
    {"Icons/Component/Pipe Speed", 0x23E9},        // fast-forward
    {"Icons/Component/Water Retention", 0x1FAA3},  // bucket
    {icons::kComponent, 0x2699},                   // gear: any other part
    // Menu buttons and marks.
    {icons::kGuide, 0x1F469},      // the guide who talks the player through the town
    {icons::kMissions, 0x1F4CB},   // clipboard
    {icons::kSettings, 0x2699},    // gear
    {icons::kPause, 0x23F8},       // pause bars
    {icons::kDeveloper, 0x1F6E0},  // hammer and wrench
    {icons::kUpgrade, 0x2B06},     // up arrow
    {icons::kUpgradeGrey, 0x2B06, kGreyed},
    {icons::kNewInstall, 0x1F195},  // NEW button
    {icons::kNewInstallGrey, 0x1F195, kGreyed},
    {icons::kTick, 0x2705},   // check mark button
    {icons::kCross, 0x274C},  // cross mark
};

}  // namespace

void DefineGameIcons() {
  for (const IconDef& icon : kIcons) engine::GlyphIcons::Define(icon.name, icon.codepoint, icon.style);
}

std::vector<std::string> GameIconNames() {
  std::vector<std::string> names;
  for (const IconDef& icon : kIcons) names.emplace_back(icon.name);
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

std::string PerkIconName(int perkType) {
  if (perkType < 1 || perkType > 8) return {};
  return std::string(icons::kPerkPrefix) + std::to_string(perkType);
}

std::string ComponentIconName(const std::string& componentName) {
  const std::string name = icons::kComponentPrefix + componentName;
  return engine::GlyphIcons::IsDefined(name) ? name : std::string(icons::kComponent);
}

}  // namespace game
