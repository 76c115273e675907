// Reading of the water-root level's authored layout.
#include "game/minigames/waterroot/WaterRootLevelDataSO.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/assets/JsonRead.h"

namespace game {

// Fills the level's nested structs from JSON: the level holds three bands, a band holds pieces,
// and a piece holds rocks, each with a Read for its own keys. One context is handed down through
// the calls. Once a piece is read, DropPositions can turn its path into drop centres without
// changing the piece.
void WaterRootRockData::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  engine::ReadRequired(j, "centre", centre, ctx);
  engine::ReadRequired(j, "size", size, ctx);
  engine::ReadOptional(j, "angle", angle, ctx);
}

void WaterRootPieceData::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  engine::ReadRequired(j, "path", path, ctx);
  engine::ReadOptional(j, "rocks", rocks, ctx);
}

std::vector<glm::vec2> WaterRootPieceData::DropPositions(float spacing) const {
  std::vector<glm::vec2> out;
  if (path.empty()) return out;
  spacing = std::max(spacing, 0.05f);
  out.push_back(path.front());
  // The distance carries over corners, so spacing is measured along the whole path. With spacing 2
  // and the path (0,0), (3,0), (3,3), drops fall at (0,0), (2,0), (3,1) and (3,3).
  float carried = 0.0f;  // distance walked since the last drop
  for (std::size_t i = 1; i < path.size(); ++i) {
    const glm::vec2 a = path[i - 1];
    const glm::vec2 b = path[i];
    const float length = glm::length(b - a);
    // A repeated point would divide by zero below; skipping it leaves the carried distance
    // untouched.
    if (length <= 0.0f) continue;
    float along = spacing - carried;
    // Equality places a drop exactly on the segment's end; carried then becomes 0, so the next
    // segment does not place it again.
    while (along <= length) {
      out.push_back(a + (b - a) * (along / length));
      along += spacing;
    }
    // The loop stops one spacing past the last drop, so that step is taken back. If no drop fell
    // on this segment, the result is the old carried distance plus length.
    carried = length - (along - spacing);
  }
  return out;
}

void WaterRootBandData::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  engine::ReadRequired(j, "numberOfPiecesPerLayer", numberOfPiecesPerLayer, ctx);
  engine::ReadRequired(j, "initialYPosition", initialYPosition, ctx);
  engine::ReadRequired(j, "yOffset", yOffset, ctx);
  engine::ReadRequired(j, "waterDropCount", waterDropCount, ctx);
  engine::ReadOptional(j, "speedResistance", speedResistance, ctx);
  engine::ReadOptional(j, "maxSpeed", maxSpeed, ctx);
  engine::ReadOptional(j, "soilColor", soilColor, ctx);
  engine::ReadRequired(j, "pieces", pieces, ctx);
}

void WaterRootLevelDataSO::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  engine::ReadOptional(j, "maxHealth", maxHealth, ctx);
  engine::ReadOptional(j, "idleTurningSpeed", idleTurningSpeed, ctx);
  engine::ReadOptional(j, "rotationSpeedRange", rotationSpeedRange, ctx);
  engine::ReadOptional(j, "angleChangeRange", angleChangeRange, ctx);
  engine::ReadOptional(j, "hoseRadius", hoseRadius, ctx);
  engine::ReadOptional(j, "startPosition", startPosition, ctx);
  engine::ReadOptional(j, "dropSpacing", dropSpacing, ctx);
  engine::ReadOptional(j, "dropRadius", dropRadius, ctx);
  engine::ReadOptional(j, "pieceHeight", pieceHeight, ctx);
  engine::ReadOptional(j, "levelHalfWidth", levelHalfWidth, ctx);
  engine::ReadRequired(j, "top", top, ctx);
  engine::ReadRequired(j, "middle", middle, ctx);
  engine::ReadRequired(j, "bottom", bottom, ctx);
  engine::ReadOptional(j, "reservoirY", reservoirY, ctx);
  engine::ReadOptional(j, "waterResourceCount", waterResourceCount, ctx);
  engine::ReadOptional(j, "pipeComponentsPath", pipeComponentsPath, ctx);
}

}  // namespace game
