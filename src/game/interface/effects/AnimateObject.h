// The icon that a fly-to-counter effect spawns and flies: its share of the amount and its look.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

/// Sits on the root of the icon template. The icon's own canvas is optional: without one,
/// SetSortingOrder leaves the icon drawing with its parent canvas.
class AnimateObject : public engine::Component {
 public:
  /// The icon's rectangle (set by the template).
  engine::Handle<engine::ui::RectTransform> rectTransform;
  /// The icon's image (set by the template).
  engine::Handle<engine::ui::Image> image;
  /// Optional own canvas that lifts the icon over the screens it flies across.
  engine::Handle<engine::ui::Canvas> canvas;

  /// The share of the amount this icon carries to the listeners at its landing.
  int CurrencyItemPoints() const { return currencyItemPoints; }
  void SetCurrencyItemPoints(int value) { currencyItemPoints = value; }
  /// Sets the share.
  void SetDetails(int value) { currencyItemPoints = value; }

  engine::ui::RectTransform* RectTransform() const { return rectTransform.Get(); }
  engine::ui::Image* Image() const { return image.Get(); }

  /// Puts the own canvas (when there is one) on `layerName` at `sortingOrder`.
  void SetSortingOrder(const std::string& layerName, int sortingOrder);

 private:
  int currencyItemPoints = 0;
};

}  // namespace game
