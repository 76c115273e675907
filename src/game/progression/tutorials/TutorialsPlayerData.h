// The saved record "TutorialPlayerData": one state per tutorial kind.
#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

#include "game/progression/tutorials/TutorialTypes.h"

namespace game {

/// Saved state of one tutorial kind. A new entry starts `NotComplete`.
struct TutorialPlayerData {
  TutorialType tutorialType = TutorialType::None;
  TutorialState tutorialState = TutorialState::NotComplete;
};

/// The whole record. Entries are shared objects: every `Tutorial` of a kind holds the same entry
/// the record holds, so a change made through one is seen by all and written with the record.
struct TutorialsPlayerData {
  std::vector<std::shared_ptr<TutorialPlayerData>> tutorialPlayerDatas;
};

void to_json(nlohmann::ordered_json& j, const TutorialPlayerData& d);
void from_json(const nlohmann::ordered_json& j, TutorialPlayerData& d);
void Read(const nlohmann::json& j, TutorialPlayerData& d, engine::ReadContext& ctx);
void to_json(nlohmann::ordered_json& j, const TutorialsPlayerData& d);
/// Tolerant: a missing list reads empty, entries that are not objects are skipped and fields that
/// are missing or not integers take their defaults, each bad value with a warning naming it. A
/// list that is not a list refuses the record (RecordReader.h).
void from_json(const nlohmann::ordered_json& j, TutorialsPlayerData& d);
void Read(const nlohmann::json& j, TutorialsPlayerData& d, engine::ReadContext& ctx);

}  // namespace game
