// The mine's shared identifiers: mine item ids, cell materials and tool kinds.
#pragma once

namespace game {

/// Mine item ids: what a cell can hide and what a reward can grant. The same ids key the
/// mine-item currencies (2 bomb, 5 drill, 8 pick-axe), the icons and the fly-to effects.
struct MineItemIDConstant {
  static constexpr int LandDeeds = 1;
  static constexpr int Bomb = 2;
  static constexpr int MineChest = 3;
  static constexpr int CoinPile = 4;
  static constexpr int Drill = 5;
  static constexpr int Explosive = 6;
  static constexpr int FreeChest = 7;
  static constexpr int PickAxe = 8;
};

/// The material of a cell. Saved as its number: never renumber.
enum class MineCellBlockType { NONE = 0, DIRT = 1, STONE = 2, ROCK = 3 };

/// A tool kind. Its number (1 pick-axe, 2 drill, 3 bomb) is not its mine item id (8, 5, 2).
enum class MineToolType { NONE = 0, PickAxe = 1, Drill = 2, Bomb = 3 };

/// The mine item id of a tool: 8, 5, 2; 0 for NONE.
constexpr int MineItemIdOfTool(MineToolType type) {
  switch (type) {
    case MineToolType::PickAxe: return MineItemIDConstant::PickAxe;
    case MineToolType::Drill: return MineItemIDConstant::Drill;
    case MineToolType::Bomb: return MineItemIDConstant::Bomb;
    case MineToolType::NONE: break;
  }
  return 0;
}

}  // namespace game
