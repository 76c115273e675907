// Saved levels of the machine components: "DrillUpgradeData" and "PipeUpgradeData".
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

namespace game {

/// One component's saved state, matched to its component by `componentName`.
struct DrillComponentUpgradeData {
  std::string componentName;
  int level = 1;
  int displayLevel = 1;
  float value = 0.0f;
};

/// The drill game's record, stored under "DrillUpgradeData".
struct MachineUpgradeData {
  std::vector<DrillComponentUpgradeData> componentLevels;
};

/// The same shape for the hose game.
struct PipeComponentUpgradeData {
  std::string componentName;
  int level = 1;
  int displayLevel = 1;
  float value = 0.0f;
};

/// The hose game's record, stored under "PipeUpgradeData".
struct PipeUpgradeData {
  std::vector<PipeComponentUpgradeData> componentLevels;
};

// Absent fields read as their defaults and unknown keys are ignored; a value that is not a
// finite float, or a level that is not an int, refuses the whole record (RecordReader.h).
void to_json(nlohmann::ordered_json& j, const DrillComponentUpgradeData& data);
void from_json(const nlohmann::ordered_json& j, DrillComponentUpgradeData& data);
void Read(const nlohmann::json& j, DrillComponentUpgradeData& data, engine::ReadContext& ctx);
void to_json(nlohmann::ordered_json& j, const MachineUpgradeData& data);
void from_json(const nlohmann::ordered_json& j, MachineUpgradeData& data);
void Read(const nlohmann::json& j, MachineUpgradeData& data, engine::ReadContext& ctx);
void to_json(nlohmann::ordered_json& j, const PipeComponentUpgradeData& data);
void from_json(const nlohmann::ordered_json& j, PipeComponentUpgradeData& data);
void Read(const nlohmann::json& j, PipeComponentUpgradeData& data, engine::ReadContext& ctx);
void to_json(nlohmann::ordered_json& j, const PipeUpgradeData& data);
void from_json(const nlohmann::ordered_json& j, PipeUpgradeData& data);
void Read(const nlohmann::json& j, PipeUpgradeData& data, engine::ReadContext& ctx);

}  // namespace game
