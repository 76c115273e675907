// Tells the player, once per run, that their progress is not reaching storage.
#pragma once

#include "engine/core/Component.h"

namespace game {

/// Sits beside the toast view. While the preference store cannot write (a full disk, a read-only
/// medium, a save that could not be opened) the game keeps playing from memory and the store keeps
/// retrying; the player is told once so that they do not count on the session being kept.
class SaveStatusNotice : public engine::Component {
 public:
  static constexpr const char* kMessage = "Your progress is not being saved";

  /// Whether the notice was shown in this run (it is shown at most once).
  static bool Shown();
  /// Forgets that it was shown (tests only).
  static void ResetForTesting();

 protected:
  void Update() override;
};

}  // namespace game
