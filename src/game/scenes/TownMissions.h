// Builder of the town's missions: the manager, the mission list, the claim popup, the bar and the chain link.
#pragma once

#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

namespace game {

class ManagerInstanceLoader;
class MissionBar;
class MissionClaimView;
class MissionManager;
class MissionView;
struct TownHud;

/// What BuildTownMissions made.
struct TownMissions {
  engine::Handle<MissionManager> manager;
  engine::Handle<MissionView> missionView;
  engine::Handle<MissionClaimView> claimView;
  engine::Handle<MissionBar> missionBar;
};

/// Builds an inactive "MissionManager" under `managerParent` (appended to `order`, after the town's
/// managers so the town is loaded when it starts) with the mission list of "Missions/MissionData";
/// the hidden mission list and claim popup under `screens` (the town's screen canvas; the caller
/// hands them to the view registry with the other views); the mission bar inside the heads-up
/// view's bar place, the heads-up missions button's target, and the claim link of the auto-open
/// chain after the earnings link. Installs the game's progression services unless a test installed
/// its own.
TownMissions BuildTownMissions(engine::Transform& screens, const TownHud& hud, engine::Transform& managerParent,
                               std::vector<engine::Handle<ManagerInstanceLoader>>& order);

}  // namespace game
