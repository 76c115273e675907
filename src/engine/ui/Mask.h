// Clips the drawing (and the taps) of an object's descendants to its rectangle.
#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

/// Children outside the rectangle are not drawn (a scissor) and take no raycasts. The
/// object's own graphic shows only with `showMaskGraphic`; it keeps taking raycasts either way.
class Mask : public Component {
 public:
  /// Default true.
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool show) { showMaskGraphic_ = show; }

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace engine::ui
