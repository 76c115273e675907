// Lays out interface text: colour tags, wrapping, alignment, truncation and best fit.
#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/GraphicsDevice.h"

namespace engine::ui {

/// Where text sits in its rectangle.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};
/// Wrap breaks lines at spaces (and inside words longer than the width); Overflow only at "\n".
enum class HorizontalWrapMode { Wrap, Overflow };
/// Truncate drops lines whose box does not fit the height entirely; Overflow keeps them.
enum class VerticalWrapMode { Truncate, Overflow };

struct TextGenerationSettings {
  /// The rectangle, canvas units.
  glm::vec2 size{0, 0};
  /// Pixels of the canvas space.
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  /// Multiplies the distance between baselines. Default 1.
  float lineSpacing = 1;
  bool richText = true;
  /// Picks the largest size in minSize..maxSize at which every line fits (ignores fontSize).
  bool bestFit = false;
  int minSize = 10;
  int maxSize = 40;
  /// Colour of untagged text; its alpha also multiplies tagged text.
  Color color = Color::Black();
};

/// Runs have their origin at the top-left of their line box, relative to the rectangle's
/// top-left corner, y growing downwards; one run per line and colour.
struct TextLayout {
  int fontSize = 0;
  std::vector<TextRun> runs;
  /// Parallel to runs: whether the run's colour came from a tag.
  std::vector<bool> tagged;
  /// Lines after wrapping (before truncation) and how many are shown.
  int lineCount = 0;
  int visibleLineCount = 0;
  /// Width of the widest line shown, and the height of the lines shown.
  float width = 0;
  float height = 0;
};

class TextGenerator {
 public:
  static TextLayout Generate(std::string_view text, const TextGenerationSettings& settings, const FontMetrics& metrics);
  /// Widest line without wrapping, at settings.fontSize.
  static float PreferredWidth(std::string_view text, const TextGenerationSettings& settings,
                              const FontMetrics& metrics);
  /// Height of every line wrapped at settings.size.x (when wrapping), at settings.fontSize.
  static float PreferredHeight(std::string_view text, const TextGenerationSettings& settings,
                               const FontMetrics& metrics);
};

}  // namespace engine::ui
