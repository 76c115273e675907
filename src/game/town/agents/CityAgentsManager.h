// Owns the town's townspeople in pools and hands out idle ones and the visits they may make.
#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include "game/foundation/managers/Manager.h"
#include "game/town/agents/BaseCityAgentBehaviour.h"
#include "game/town/agents/CityAgentPoolInfo.h"

namespace game {

/// Makes every pool's `poolInstances` townspeople (inactive, under `cityAgentParent`) when it is
/// created and reports itself loaded at the end of that step. Townspeople are reused for every
/// trip; a pool grows by one only when all of its townspeople are out, and never shrinks.
class CityAgentsManager : public SerializedManager<CityAgentsManager> {
 public:
  /// Makes the pools' first townspeople, pool by pool in list order.
  void CreateCityAgentsPool();
  /// Makes one more townsperson for `cityAgentPoolInfo` from a random look: inactive, under
  /// `cityAgentParent`, appended to the pool. nullptr (logged) when the look cannot be made.
  BaseAIAgent* GenerateAndAddNewCityAgent(CityAgentPoolInfo& cityAgentPoolInfo);
  /// An idle townsperson of kind T from the first pool that has a look of kind T (later pools are
  /// not looked at), made when that pool has none idle; a new one is still inactive. nullptr
  /// when no pool has such a look.
  template <class T>
  T* GetCityAgentInstance() {
    CityAgentPoolInfo* pool = FirstPoolOf(std::type_index(typeid(T)));
    if (!pool) return nullptr;
    if (T* idle = dynamic_cast<T*>(pool->GetUnUsedCityAgent())) return idle;
    return dynamic_cast<T*>(GenerateAndAddNewCityAgent(*pool));
  }
  /// One of the visits that can run now, chosen uniformly; nullptr when none can.
  std::shared_ptr<BaseCityAgentBehaviour> GetRandomCityAgentBehaviour() const;

  /// Parent of every pooled townsperson; the manager's own transform when unset.
  engine::Handle<engine::Transform> cityAgentParent;
  /// The pools, in search order.
  std::vector<CityAgentPoolInfo> cityAgentsPool;
  /// The visits a trip may be given.
  std::vector<std::shared_ptr<BaseCityAgentBehaviour>> availableCityAgentBehaviours;

 protected:
  void OnManagerAwake() override;

 private:
  CityAgentPoolInfo* FirstPoolOf(std::type_index type);
};

}  // namespace game
