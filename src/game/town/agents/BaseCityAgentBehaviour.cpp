// Shared helpers of the visit behaviours.
#include "game/town/agents/BaseCityAgentBehaviour.h"

#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include "game/town/agents/HumanAIAgent.h"
#include "game/town/model/TovrenLoader.h"
#include "game/town/model/TovrenManager.h"

namespace game {

// Gives the visit kinds access to the town and a walk they can await. WalkTo turns the arrival
// callback of GoTo into a wait: the callback sets a flag that the routine checks once a frame.
void BaseCityAgentBehaviour::Read(const nlohmann::json& /*j*/, engine::ReadContext& /*ctx*/) {}

TovrenManager* BaseCityAgentBehaviour::GetTovrenManager() { return TovrenManager::Instance(); }

Tovren* BaseCityAgentBehaviour::CurrentLoadedTovren() {
  TovrenLoader* loader = TovrenLoader::Instance();
  return loader ? loader->GetTovren() : nullptr;
}

engine::Routine BaseCityAgentBehaviour::WalkTo(HumanAIAgent& humanAIAgent, glm::vec3 position, glm::vec3 direction) {
  // The callback shares ownership of the flag, so it can still write to it when this routine has
  // been ended first.
  auto arrived = std::make_shared<bool>(false);
  humanAIAgent.GoTo(position, direction, [arrived] { *arrived = true; });
  while (!*arrived) co_await engine::NextFrame{};
}

engine::Routine BaseCityAgentBehaviour::WalkTo(HumanAIAgent& humanAIAgent, const engine::Transform& target) {
  // Read now: the transform is only needed to start the walk.
  return WalkTo(humanAIAgent, target.position(), target.forward());
}

}  // namespace game
