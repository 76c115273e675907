// Outcome of checking (and then paying for) a building install or one upgrade level.
#pragma once

#include <string_view>

namespace game {

/// Checks run in this order and the first failure is reported: top level, requirements, currencies,
/// items. Nothing is spent unless the result is Done.
enum class BuildingPurchaseResult {
  Done = 0,
  MaxLevel = 1,
  RequirementNotMet = 2,
  NotEnoughCurrency = 3,
  NotEnoughItems = 4,
};

/// The member name, for log lines and test messages.
constexpr std::string_view ToString(BuildingPurchaseResult result) {
  switch (result) {
    case BuildingPurchaseResult::Done: return "Done";
    case BuildingPurchaseResult::MaxLevel: return "MaxLevel";
    case BuildingPurchaseResult::RequirementNotMet: return "RequirementNotMet";
    case BuildingPurchaseResult::NotEnoughCurrency: return "NotEnoughCurrency";
    case BuildingPurchaseResult::NotEnoughItems: return "NotEnoughItems";
  }
  return "Unknown";
}

}  // namespace game
