// The town scene's tutorials: their manager, the overlay they draw and the scripted tutorials.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

namespace game {

class ManagerInstanceLoader;
class NonIntrusiveTutorial;
class Tutorial;
class TutorialElementHandler;
class TutorialManager;

/// A tutorial script asset: the forced and hint tutorials of one town, read as plain JSON and
/// turned into scene objects by `BuildTutorialsFromScript`.
struct TutorialScriptSO {
  nlohmann::json script;
  void Read(const nlohmann::json& j, engine::ReadContext&) { script = j; }
};

/// What the builder made, for tests and for the scene.
struct TownTutorials {
  TutorialManager* manager = nullptr;
  TutorialElementHandler* overlay = nullptr;
  std::vector<Tutorial*> tutorials;
  std::vector<NonIntrusiveTutorial*> hints;
  /// Every problem the script reader logged, as "<source>: field '<path>': <problem>".
  std::vector<std::string> readErrors;
};

/// "Tutorials/Tovren_{0}/Tutorials" for a town id.
std::string TownTutorialScriptPath(int tovrenId);
/// "Tutorials/Tovren_{0}/MiniGameTutorials": the tutorials of the mini-games visited from that town.
std::string MiniGameTutorialScriptPath(int tovrenId);

/// Builds the manager (under `managerParent`) and the overlay as inactive manager objects appended
/// to `order`, then the current town's scripted tutorials (none when the town has no script).
TownTutorials BuildTownTutorials(engine::Transform& managerParent,
                                 std::vector<engine::Handle<ManagerInstanceLoader>>& order);

/// The same for the mini-game scene, with the current town's mini-game script. The script reader
/// finds the mini-game's screens in that scene's registry once its game has loaded.
TownTutorials BuildMiniGameTutorials(engine::Transform& managerParent,
                                     std::vector<engine::Handle<ManagerInstanceLoader>>& order);

/// The overlay: its own screen canvas on the "Tutorial" sorting layer, above the town's screens.
/// Inactive until its loader activates it.
TutorialElementHandler& BuildTutorialOverlay(std::vector<engine::Handle<ManagerInstanceLoader>>& order);

/// Makes the tutorials a script describes under `parent` (active objects: they register once the
/// manager exists). Steps, conditions and triggers are chosen by name through registries of the
/// asset reader; a bad field is logged with `source` and its path and keeps its default, and an
/// entry of an unknown kind is logged and left out.
TownTutorials BuildTutorialsFromScript(const nlohmann::json& script, engine::Transform& parent,
                                       const std::string& source);

}  // namespace game
