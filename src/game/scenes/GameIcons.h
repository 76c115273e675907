// The game's colour icons: one stable name per thing the player sees, each a glyph of the icon font.
#pragma once

#include <string>
#include <vector>

namespace game {

/// Sprite names of the icons that code (rather than content) asks for.
namespace icons {
inline constexpr const char* kCoin = "Icons/Coin";
inline constexpr const char* kGem = "Icons/Gem";
inline constexpr const char* kPopulation = "Icons/Population";
inline constexpr const char* kLandDeed = "Icons/LandDeed";
inline constexpr const char* kWater = "Icons/Water";
inline constexpr const char* kElectricity = "Icons/Electricity";
inline constexpr const char* kCoal = "Icons/Coal";
inline constexpr const char* kPickAxe = "Icons/PickAxe";
inline constexpr const char* kDrill = "Icons/Drill";
inline constexpr const char* kBomb = "Icons/Bomb";
inline constexpr const char* kExplosive = "Icons/Explosive";
inline constexpr const char* kChest = "Icons/Chest";
inline constexpr const char* kPremiumChest = "Icons/PremiumChest";
inline constexpr const char* kCoinPile = "Icons/CoinPile";
inline constexpr const char* kHouse = "Icons/House";
inline constexpr const char* kConstruction = "Icons/Construction";
inline constexpr const char* kUpgrade = "Icons/Upgrade";
inline constexpr const char* kUpgradeGrey = "Icons/Upgrade/Grey";
inline constexpr const char* kNewInstall = "Icons/NewInstall";
inline constexpr const char* kNewInstallGrey = "Icons/NewInstall/Grey";
inline constexpr const char* kMissions = "Icons/Missions";
inline constexpr const char* kSettings = "Icons/Settings";
inline constexpr const char* kPause = "Icons/Pause";
inline constexpr const char* kDeveloper = "Icons/Developer";
inline constexpr const char* kTick = "Icons/Tick";
inline constexpr const char* kCross = "Icons/Cross";
inline constexpr const char* kServeTimer = "Icons/ServeTimer";
inline constexpr const char* kAttendee = "Icons/Attendee";
inline constexpr const char* kDarkAttendee = "Icons/DarkAttendee";
inline constexpr const char* kPerkPrefix = "Icons/Perk/";
inline constexpr const char* kComponentPrefix = "Icons/Component/";
inline constexpr const char* kComponent = "Icons/Component";
inline constexpr const char* kGuide = "Icons/Guide";
}  // namespace icons

/// Defines every icon name with engine::GlyphIcons (the window draws them from Noto Color Emoji;
/// headless they keep their names and sizes). Safe to call more than once.
void DefineGameIcons();

/// Every icon name the game defines, in name order.
std::vector<std::string> GameIconNames();

/// The icon of an upgrade perk type (1..8), "" for any other.
std::string PerkIconName(int perkType);

/// The icon of a mini-game machine part by its component name ("Rope"); a generic part icon for a
/// name the table does not know.
std::string ComponentIconName(const std::string& componentName);

}  // namespace game
