// The authored layout of the water-root level: hose tuning, the three soil bands and their pieces.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"
#include "engine/core/Color.h"

namespace game {

/// A rock inside a land piece: a solid box the hose slides along. Piece-local units.
struct WaterRootRockData {
  glm::vec2 centre{0.0f};
  glm::vec2 size{1.0f, 1.0f};
  /// Degrees counter-clockwise.
  float angle = 0.0f;

  void Read(const nlohmann::json& j, engine::ReadContext& ctx);
};

/// One authored land piece: a trail of drops along `path` and its rocks, in piece-local units
/// (the piece spans `WaterRootLevelDataSO::pieceHeight` around its centre).
struct WaterRootPieceData {
  /// The polyline the drops follow, from its first point on.
  std::vector<glm::vec2> path;
  std::vector<WaterRootRockData> rocks;

  void Read(const nlohmann::json& j, engine::ReadContext& ctx);
  /// Drop centres every `spacing` units along `path`, starting at its first point. `spacing`
  /// below 0.05 is taken as 0.05, so a bad value cannot flood the level.
  std::vector<glm::vec2> DropPositions(float spacing) const;
};

/// One soil band: its layout record values, its soil and its pool of pieces.
struct WaterRootBandData {
  int numberOfPiecesPerLayer = 0;
  float initialYPosition = 0.0f;
  float yOffset = 0.0f;
  int waterDropCount = 0;
  /// The band's soil layer: added to the hose's speed on entry, and the speed it is limited to.
  float speedResistance = 0.0f;
  float maxSpeed = 2.0f;
  engine::Color soilColor{0.55f, 0.38f, 0.24f};
  std::vector<WaterRootPieceData> pieces;

  void Read(const nlohmann::json& j, engine::ReadContext& ctx);
};

/// Read from "MiniGame/WaterRoot/Level". World units; the level is a column centred on x 0.
struct WaterRootLevelDataSO {
  static constexpr const char* kPath = "MiniGame/WaterRoot/Level";

  float maxHealth = 3.0f;
  float idleTurningSpeed = 10.0f;
  glm::vec2 rotationSpeedRange{2.0f, 6.0f};
  glm::vec2 angleChangeRange{10.0f, 90.0f};
  float hoseRadius = 0.22f;
  /// Where every run starts; the hose heads down from there.
  glm::vec2 startPosition{0.0f, 2.0f};
  float dropSpacing = 0.5f;
  float dropRadius = 0.18f;
  float pieceHeight = 6.0f;
  /// Half the width between the two side walls.
  float levelHalfWidth = 6.0f;
  WaterRootBandData top;
  WaterRootBandData middle;
  WaterRootBandData bottom;
  /// World y of the reservoir's top edge.
  float reservoirY = -50.0f;
  int waterResourceCount = 100;
  /// Resource path of the hose game's component container (its pipe speed and water components).
  std::string pipeComponentsPath;

  void Read(const nlohmann::json& j, engine::ReadContext& ctx);
};

}  // namespace game
