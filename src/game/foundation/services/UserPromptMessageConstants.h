// Texts shared by the screens that show toasts and prompts.
#pragma once

namespace game {

class UserPromptMessageConstants {
 public:
  UserPromptMessageConstants() = delete;

  static constexpr const char* BuildingInstallFailedMessage = "Requirement Not Met !";
  static constexpr const char* BuildingUpgradeFailedMessage = "Requirement Not Met !";
  static constexpr const char* NotEnoughCoins = "Not enough coins !";
  static constexpr const char* RateUsDoneMessage = "Thank you !";
};

}  // namespace game
