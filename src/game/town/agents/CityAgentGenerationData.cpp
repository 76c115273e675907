// Reading and drawing the house's sending chance.
#include "game/town/agents/CityAgentGenerationData.h"

#include "engine/assets/JsonRead.h"
#include "engine/assets/JsonTypes.h"

#include "game/foundation/util/Random.h"

namespace game {

// Reads a house's sending interval and chance from JSON and draws against that chance. A value
// that is not an object is reported and leaves the fields untouched.
void CityAgentGenerationData::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  if (!j.is_object()) {
    ctx.TypeError("agent generation object", j.type_name());
    return;
  }
  engine::ReadRequired(j, "agentGenerationTimeRange", agentGenerationTimeRange, ctx);
  engine::ReadOptional(j, "agentGenerationProbability", agentGenerationProbability, ctx);
  if (agentGenerationTimeRange.x < 0 || agentGenerationTimeRange.y < 0)
    ctx.FieldError("agentGenerationTimeRange must not be negative");
}

// With a chance of 0.5, a draw of 0.3 sends someone and a draw of 0.7 does not.
bool CityAgentGenerationData::CanGenerateAgent() const { return Random::Value() <= agentGenerationProbability; }

}  // namespace game
