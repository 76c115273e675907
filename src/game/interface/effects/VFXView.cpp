// Effects view lookups.
#include "game/interface/effects/VFXView.h"

namespace game {

CurrencyAnimation* VFXView::GetMineToolAnimation(int mineItemId) const {
  // The result can be nullptr for a known id too, when its handle holds no live effect.
  switch (mineItemId) {
    case 2: return bomb.Get();
    case 5: return drill.Get();
    case 8: return pickAxe.Get();
    default: return nullptr;
  }
}

}  // namespace game
