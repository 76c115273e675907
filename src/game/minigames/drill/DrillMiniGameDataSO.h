// Tunable values of the drill game's scene: strip layout, machine, rope looks and feedback.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/Gradient.h"
#include "engine/assets/ReadContext.h"
#include "engine/core/Color.h"

namespace game {

/// A data asset ("MiniGame/Drill/DrillMiniGameData"). Every field is optional in the file.
struct DrillMiniGameDataSO {
  static constexpr const char* kPath = "MiniGame/Drill/DrillMiniGameData";

  // ---- manager
  int coalCollectedCount = 3;
  float requiredHeight = 6.0f;
  float requiredMinimumWidth = 6.792f;
  // ---- strip (world units)
  float tileHeight = 3.0f;
  float tileWidth = 6.792f;
  int clusterColumns = 6;
  int clusterRows = 4;
  /// Space between neighbouring clusters.
  float clusterGap = 0.08f;
  int initTileCount = 5;
  int tileCountForPool = 6;
  engine::Color dirtColor{0.47f, 0.33f, 0.22f};
  std::vector<engine::Color> breakedColors{{0.16f, 0.15f, 0.15f}, {0.25f, 0.23f, 0.22f}, {0.33f, 0.30f, 0.28f}};
  // ---- machine
  glm::vec3 anchorPosition{0.0f, 4.0f, 0.0f};
  glm::vec3 machineStart{0.0f, 1.5f, 0.0f};
  float moveSpeed = 5.0f;
  float recoilForce = 0.02f;
  float minSlowndownFactor = 0.1f;
  /// Radius of the excavator head's dirt sensing.
  float contactRadius = 0.55f;
  // ---- feedback
  float toastDuration = 0.8f;
  float ropeWidth = 0.09f;
  engine::Gradient lineGradient;
  engine::Gradient ropeColor;
  engine::Gradient boostGradient;
  engine::Gradient outerGlowGradient;
  float pulseSpeed = 2.0f;
  float pulseDuration = 2.0f;
  float glowWidth = 1.5f;
  float followTime = 0.5f;

  void Read(const nlohmann::json& j, engine::ReadContext& ctx);
  /// The shared asset, or the defaults above (logged) when it is missing or broken.
  static std::shared_ptr<const DrillMiniGameDataSO> LoadOrDefault();
};

}  // namespace game
