// The "+N" label of a pickup: rises, fades and removes itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace game {

/// Sits on the root of the label template with a Text on it or below it. Once started it rises
/// `rise` world units over `lifetime` seconds of game time while its text fades, then destroys
/// its own object.
class PlusNumberLabel : public engine::Component {
 public:
  /// Seconds before the label goes. Default 0.8.
  float lifetime = 0.8f;
  /// World units it rises meanwhile. Default 0.6.
  float rise = 0.6f;

 protected:
  void Start() override;

 private:
  engine::Routine RiseAndFade();
};

}  // namespace game
