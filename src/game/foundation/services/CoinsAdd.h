// Developer component: adds the coins typed into its field to the player's coin balance.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/InputField.h"

namespace game {

/// Sits on a developer panel; its button's click calls OnButtonClick_SetCoins.
class CoinsAdd : public engine::Component {
 public:
  /// The prompt shown for text that is not a whole number of zero or more.
  static constexpr const char* kInvalidValueMessage = "Enter Valid Value !";

  /// Reads the field as a 32-bit whole number (surrounding white space and one leading sign
  /// allowed, nothing else): 1 or more is added to the coin currency, 0 adds nothing; anything
  /// else (negative, not a number, out of range, empty, no field) shows kInvalidValueMessage on
  /// the prompt and leaves the coins as they are.
  void OnButtonClick_SetCoins();

  /// The text as a 32-bit signed whole number, or nothing when it does not read as one.
  static std::optional<std::int32_t> ParseInt32(std::string_view text);

  /// The field the amount is typed into (set by the scene).
  engine::Handle<engine::ui::InputField> coinsInputField;
};

}  // namespace game
