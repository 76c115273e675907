// The water-root game's content template, its views and its level, built from primitive shapes.
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"

#include "game/scenes/ContentPath.h"

namespace game {

class ComponentConfigContainer_SO;
class RootMiniGameManager;
class WaterHoseObject;
struct WaterRootLevelDataSO;

/// Template paths of the hose game's content.
struct WaterRootTemplates {
  static constexpr PathPart kFolder = "MiniGame/WaterRoot";
  static constexpr const char* kMainPlayView = kContentPath<kFolder, "MiniGameMainPlayView">;
  static constexpr const char* kRootGameView = kContentPath<kFolder, "RootGameView">;
  static constexpr const char* kPauseView = kContentPath<kFolder, "RootMiniGamePauseView">;
  static constexpr const char* kNotEnoughCapacityView = kContentPath<kFolder, "NotEnoughCapacityView">;
  static constexpr const char* kPlusNumber = kContentPath<kFolder, "PlusNumber">;
};

/// Registers the content under `MiniGameplaySceneManager::ContentPath(WATER_ROOT_MINI_GAME)` and
/// the game's view and label templates. The level is read from "MiniGame/WaterRoot/Level" each
/// time the content is made.
void RegisterWaterRootMiniGame();

/// The content's root: the game's manager with its managers (pipe upgrades, level) and the world
/// (surface with the town's tank, three soil bands of land pieces, side walls, reservoir, hose).
engine::GameObject& BuildWaterRootContent(engine::Transform* parent);

/// The hose (inactive) under `world` with its start transform (at the level's start, heading
/// down), trails, remaining-water line and label canvas, its pipe components taken from
/// `pipeComponents`, and wired to `manager` as its hose and start.
WaterHoseObject& BuildWaterHose(engine::Transform& world, const WaterRootLevelDataSO& level,
                                RootMiniGameManager& manager,
                                const std::shared_ptr<ComponentConfigContainer_SO>& pipeComponents);

/// The town's water tank at `position` under `world`, given to `hose` as its tank and full effect.
void BuildWaterTank(engine::Transform& world, WaterHoseObject& hose, float x, float y);

/// The physics layer of the level's side walls ("GameplayLimit"), named on first use.
int WaterRootLimitLayer();

}  // namespace game
