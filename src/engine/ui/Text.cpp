// Interface text: cached layout, sizes and text commands.
#include "engine/ui/Text.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Compares every layout input except the colour, which the constructor fixes at white, so a fade
// never forces a new layout. The setters already clear layoutValid_, so what this mainly catches
// is a new rectangle size.
bool SameLayoutInputs(const TextGenerationSettings& a, const TextGenerationSettings& b) {
  return a.size == b.size && a.fontSize == b.fontSize && a.alignment == b.alignment &&
         a.horizontalOverflow == b.horizontalOverflow && a.verticalOverflow == b.verticalOverflow &&
         a.lineSpacing == b.lineSpacing && a.richText == b.richText && a.bestFit == b.bestFit &&
         a.minSize == b.minSize && a.maxSize == b.maxSize;
}

}  // namespace

Text::Text() {
  SetColor(Color::FromBytes(50, 50, 50));
  settings_.color = Color::White();  // layouts are made in white and tinted when drawn
}

// Only marks the cached layout as stale; the next call of layout() makes it again. The parents are
// told as well, because the preferred sizes may have changed.
void Text::Changed() {
  layoutValid_ = false;
  SetLayoutDirty();
}

void Text::SetText(std::string text) {
  // The same text again keeps the cached layout and starts no layout rebuild.
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}

void Text::SetFontSize(int size) {
  // Zero and negative sizes become 1.
  settings_.fontSize = std::max(1, size);
  Changed();
}
void Text::SetAlignment(TextAnchor anchor) {
  settings_.alignment = anchor;
  Changed();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
  settings_.horizontalOverflow = mode;
  Changed();
}
void Text::SetVerticalOverflow(VerticalWrapMode mode) {
  settings_.verticalOverflow = mode;
  Changed();
}
void Text::SetLineSpacing(float spacing) {
  settings_.lineSpacing = spacing;
  Changed();
}
void Text::SetSupportRichText(bool rich) {
  settings_.richText = rich;
  Changed();
}
void Text::SetResizeTextForBestFit(bool bestFit) {
  settings_.bestFit = bestFit;
  Changed();
}
void Text::SetResizeTextMinSize(int size) {
  settings_.minSize = std::max(1, size);
  Changed();
}
void Text::SetResizeTextMaxSize(int size) {
  settings_.maxSize = std::max(1, size);
  Changed();
}

TextGenerationSettings Text::CurrentSettings() const {
  TextGenerationSettings s = settings_;
  // The size is read afresh on each call, since the rectangle can change without any setter here
  // being called. With no RectTransform it stays at zero.
  if (RectTransform* rt = rectTransform()) s.size = rt->rect().size();
  return s;
}

const TextLayout& Text::layout() const {
  const TextGenerationSettings s = CurrentSettings();
  const FontMetrics& metrics = FontMetrics::Current();
  // The metrics are compared by address, so installing another metrics object makes a new layout.
  if (!layoutValid_ || layoutMetrics_ != &metrics || !SameLayoutInputs(s, layoutSettings_)) {
    layout_ = TextGenerator::Generate(text_, s, metrics);
    layoutSettings_ = s;
    layoutMetrics_ = &metrics;
    layoutValid_ = true;
  }
  return layout_;
}

float Text::preferredWidth() const {
  // Measured anew on each call at fontSize, even when best fit draws another size.
  return TextGenerator::PreferredWidth(text_, CurrentSettings(), FontMetrics::Current());
}

float Text::preferredHeight() const {
  // With wrapping on, the result depends on the rectangle's present width, so the width must be
  // settled before the height is asked for.
  return TextGenerator::PreferredHeight(text_, CurrentSettings(), FontMetrics::Current());
}

void Text::AppendDrawCommands(std::vector<DrawCommand>& out, const GraphicDrawContext& context) const {
  RectTransform* rt = rectTransform();
  if (!rt || text_.empty()) return;
  const TextLayout& l = layout();
  // Happens when truncation dropped every line, or when the text holds nothing but line breaks.
  if (l.runs.empty()) return;
  const Rect r = rt->rect();
  TextCommand cmd;
  cmd.state = context.state;
  // Runs are laid out from the rectangle's top-left with y down.
  cmd.model = context.model * glm::translate(glm::mat4(1.0f), glm::vec3(r.xMin(), r.yMax(), 0)) *
              glm::scale(glm::mat4(1.0f), glm::vec3(1, -1, 1));
  const Color base = EffectiveColor();
  // Works on a copy, so the cached runs keep their untinted colours for the next draw.
  cmd.runs = l.runs;
  for (std::size_t i = 0; i < cmd.runs.size(); ++i) {
    Color& c = cmd.runs[i].color;
    // A tagged run keeps its own colour and takes only the text's alpha; an untagged one takes the
    // text's colour whole. A tag alpha of 1, a text alpha of 0.5 and a context alpha of 0.5 give
    // 0.25.
    c = l.tagged[i] ? c.WithAlpha(c.a * base.a) : base;
    c.a *= context.alpha;
  }
  out.emplace_back(std::move(cmd));
}

}  // namespace engine::ui
