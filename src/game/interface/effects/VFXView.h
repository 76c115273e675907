// A scene's view of fly-to-counter effects, one per kind of reward.
#pragma once

#include "engine/core/Handle.h"

#include "game/interface/effects/CurrencyAnimation.h"
#include "game/interface/views/BaseView.h"

namespace game {

/// Registered with the scene's view registry (`GetView<VFXView>()`); its object must be active
/// while effects run, since the effects' routines belong to them.
class VFXView : public BaseView {
 public:
  engine::Handle<CurrencyAnimation> landDeedsAnimation;
  /// Coins.
  engine::Handle<CurrencyAnimation> noteAnimation;
  engine::Handle<CurrencyAnimation> pickAxe;
  engine::Handle<CurrencyAnimation> bomb;
  engine::Handle<CurrencyAnimation> drill;
  engine::Handle<CurrencyAnimation> gem;

  CurrencyAnimation* LandDeedsAnimation() const { return landDeedsAnimation.Get(); }
  CurrencyAnimation* NoteAnimation() const { return noteAnimation.Get(); }
  CurrencyAnimation* PickAxe() const { return pickAxe.Get(); }
  CurrencyAnimation* Bomb() const { return bomb.Get(); }
  CurrencyAnimation* Drill() const { return drill.Get(); }
  CurrencyAnimation* Gem() const { return gem.Get(); }

  /// The effect of a mine tool: 2 bomb, 5 drill, 8 pick-axe; nullptr for any other id.
  CurrencyAnimation* GetMineToolAnimation(int mineItemId) const;
};

}  // namespace game
