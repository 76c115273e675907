// Choosing looks and idle townspeople of one pool.
#include "game/town/agents/CityAgentPoolInfo.h"

#include "engine/core/GameObject.h"

#include "game/foundation/util/Utility.h"

namespace game {

// Picks a look or an idle townsperson from one pool. GetRandomCityAgent gathers the looks whose
// exact class no existing townsperson of the pool has, and draws from those first. Handles that no
// longer resolve are passed over, so a vanished townsperson does not count as made.
const CityAgentTemplate* CityAgentPoolInfo::GetRandomCityAgent() const {
  std::vector<const CityAgentTemplate*> fresh;
  for (const CityAgentTemplate& look : cityAgentPerfabs) {
    bool made = false;
    for (const auto& handle : generatedCityAgents)
      if (BaseAIAgent* agent = handle.Get(); agent && std::type_index(typeid(*agent)) == look.AgentClass()) {
        made = true;
        break;
      }
    if (!made) fresh.push_back(&look);
  }
  // Once each look's class is present, all looks are candidates again. With looks A and B and only
  // A made, B is the sure pick.
  if (fresh.empty())
    for (const CityAgentTemplate& look : cityAgentPerfabs) fresh.push_back(&look);
  return Utility::GetRandomItemFromList(fresh);
}

BaseAIAgent* CityAgentPoolInfo::GetUnUsedCityAgent() const {
  for (const auto& handle : generatedCityAgents)
    if (BaseAIAgent* agent = handle.Get(); agent && !agent->gameObject().activeInHierarchy()) return agent;
  return nullptr;
}

bool CityAgentPoolInfo::HasTemplateOf(std::type_index type) const {
  for (const CityAgentTemplate& look : cityAgentPerfabs)
    if (look.IsA(type)) return true;
  return false;
}

}  // namespace game
