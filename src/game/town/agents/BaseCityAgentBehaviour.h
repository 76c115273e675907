// A kind of visit a townsperson can make, defined once as a data asset and shared by every townsperson.
#pragma once

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"
#include "engine/routine/Routine.h"

namespace engine {
class Transform;
}

namespace game {

class HumanAIAgent;
class Tovren;
class TovrenManager;

/// Keeps no state of a trip: everything a visit needs lives in the routine's own frame, which
/// runs on the townsperson (and stops with it). Data: "$type" names the kind.
class BaseCityAgentBehaviour {
 public:
  virtual ~BaseCityAgentBehaviour() = default;

  /// Reads the kind's fields; the base has none.
  virtual void Read(const nlohmann::json& j, engine::ReadContext& ctx);

  /// Whether the town offers this visit right now.
  virtual bool CanActivateThisAgentBehaviour() const = 0;
  /// The whole visit, run on the townsperson.
  virtual engine::Routine CityAgentBehaviour(HumanAIAgent& humanAIAgent) = 0;
  /// The visit entered at a random stage (the townsperson is placed there at once), used while the town loads.
  virtual engine::Routine Snap_CityAgentBehaviour(HumanAIAgent& humanAIAgent) = 0;

  /// The town manager, or nullptr.
  static TovrenManager* GetTovrenManager();
  /// The loaded town, or nullptr before it has loaded.
  static Tovren* CurrentLoadedTovren();

  /// Walks the townsperson to `position`, facing `direction` on arrival, and waits frame by frame
  /// until it has arrived (the turn may still be running).
  static engine::Routine WalkTo(HumanAIAgent& humanAIAgent, glm::vec3 position, glm::vec3 direction);
  /// The same to a transform's position, facing its forward.
  static engine::Routine WalkTo(HumanAIAgent& humanAIAgent, const engine::Transform& target);
};

}  // namespace game
