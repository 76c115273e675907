// How often a house tries to send a townsperson out, and the chance that a try sends one.
#pragma once

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

namespace game {

/// Data asset, may be shared by several houses. Data: "agentGenerationTimeRange" ([x, y] or
/// {"x","y"}, seconds) and "agentGenerationProbability" (optional, default 0.5).
class CityAgentGenerationData {
 public:
  void Read(const nlohmann::json& j, engine::ReadContext& ctx);

  /// A uniform draw in [0, 1] is at most the chance.
  bool CanGenerateAgent() const;

  /// The wait before each try is drawn uniformly from [x, y] seconds.
  glm::vec2 agentGenerationTimeRange{5.0f, 10.0f};
  /// Chance 0..1 that a try sends someone out.
  float agentGenerationProbability = 0.5f;
};

}  // namespace game
