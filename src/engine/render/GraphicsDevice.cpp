// Installed font metrics (with an approximation until a backend loads the font) and rasteriser.
#include "engine/render/GraphicsDevice.h"

#include <cstdint>
#include <vector>

namespace engine {
namespace {

/// Stands in for DejaVu Sans until the real metrics are installed: the font's average advance
/// is about 0.6 em, its line height 1.17 em and its ascent 0.93 em.
class ApproximateFontMetrics final : public FontMetrics {
 public:
  float MeasureWidth(std::string_view utf8, float size) const override {
    std::size_t codePoints = 0;
    for (unsigned char c : utf8)
      if ((c & 0xC0u) != 0x80u) ++codePoints;  // continuation bytes belong to the previous point
    return static_cast<float>(codePoints) * 0.6f * size;
  }
  float LineHeight(float size) const override { return 1.17f * size; }
  float Ascent(float size) const override { return 0.93f * size; }
};

struct FontState {
  std::shared_ptr<const FontMetrics> metrics = std::make_shared<ApproximateFontMetrics>();
  // Metrics handed out by Current() stay alive for the run: callers may hold the reference
  // across an Install.
  std::vector<std::shared_ptr<const FontMetrics>> retired;
  std::shared_ptr<FontRasterizer> rasterizer;
};

FontState& State() {
  static FontState* state = new FontState();  // lives for the whole process
  return *state;
}

}  // namespace

const FontMetrics& FontMetrics::Current() { return *State().metrics; }

void FontMetrics::Install(std::shared_ptr<const FontMetrics> metrics) {
  FontState& s = State();
  s.retired.push_back(s.metrics);
  s.metrics = metrics ? std::move(metrics) : std::make_shared<ApproximateFontMetrics>();
}

std::shared_ptr<const FontMetrics> FontMetrics::CurrentShared() { return State().metrics; }

std::shared_ptr<FontRasterizer> FontRasterizer::Current() { return State().rasterizer; }

void FontRasterizer::Install(std::shared_ptr<FontRasterizer> rasterizer) { State().rasterizer = std::move(rasterizer); }

}  // namespace engine
