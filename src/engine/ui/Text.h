// An interface text in the game font (DejaVu Sans), laid out with the installed font metrics.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayout.h"
#include "engine/ui/TextGenerator.h"

namespace engine::ui {

/// Lays its text out in its rectangle (see TextGenerator) and draws one TextRun per line and
/// colour. The layout is cached and made again when the text, a setting, the rectangle's
/// size or the installed metrics change; colour changes (fades) reuse it.
class Text : public Graphic, public ILayoutElement {
 public:
  Text();

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  /// Canvas units. Default 14.
  int fontSize() const { return settings_.fontSize; }
  void SetFontSize(int size);
  /// Default UpperLeft.
  TextAnchor alignment() const { return settings_.alignment; }
  void SetAlignment(TextAnchor anchor);
  /// Default Wrap.
  HorizontalWrapMode horizontalOverflow() const { return settings_.horizontalOverflow; }
  void SetHorizontalOverflow(HorizontalWrapMode mode);
  /// Default Truncate.
  VerticalWrapMode verticalOverflow() const { return settings_.verticalOverflow; }
  void SetVerticalOverflow(VerticalWrapMode mode);
  /// Default 1.
  float lineSpacing() const { return settings_.lineSpacing; }
  void SetLineSpacing(float spacing);
  /// Colour tags read (true, default) or shown as typed.
  bool supportRichText() const { return settings_.richText; }
  void SetSupportRichText(bool rich);
  /// Best fit between the min and max sizes (defaults off, 10, 40).
  bool resizeTextForBestFit() const { return settings_.bestFit; }
  void SetResizeTextForBestFit(bool bestFit);
  int resizeTextMinSize() const { return settings_.minSize; }
  void SetResizeTextMinSize(int size);
  int resizeTextMaxSize() const { return settings_.maxSize; }
  void SetResizeTextMaxSize(int size);

  /// The layout for the current rectangle (runs coloured with this text's colour).
  const TextLayout& layout() const;
  /// The font size drawn (the best-fit result when best fit is on).
  int cachedFontSize() const { return layout().fontSize; }

  void AppendDrawCommands(std::vector<DrawCommand>& out, const GraphicDrawContext& context) const override;

  // ILayoutElement: the unwrapped width and the height wrapped at the current width.
  float minWidth() const override { return 0; }
  float preferredWidth() const override;
  float flexibleWidth() const override { return -1; }
  float minHeight() const override { return 0; }
  float preferredHeight() const override;
  float flexibleHeight() const override { return -1; }

 private:
  void Changed();
  TextGenerationSettings CurrentSettings() const;

  std::string text_;
  TextGenerationSettings settings_;
  mutable TextLayout layout_;
  mutable TextGenerationSettings layoutSettings_;
  mutable const FontMetrics* layoutMetrics_ = nullptr;
  mutable bool layoutValid_ = false;
};

}  // namespace engine::ui
