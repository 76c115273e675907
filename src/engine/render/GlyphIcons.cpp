// Glyph icon definitions, their cache and the fitting of a glyph into its square.
#include "engine/render/GlyphIcons.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/SpriteGenerator.h"

namespace engine {
namespace {

// Turns icon names into cached square sprites whose pixels come from the installed glyph
// rasteriser, else from a letter tile, else are left out. Define writes only the definition map;
// Get looks the name up, has MakePixels render and fit a picture, and keeps the sprite in a second
// map. Later calls to Get compare the cached entry with the current definition and rasterisers,
// and swap the texture's image in place when a new picture is due. The maps, the rasteriser and
// the set of logged warnings are function-local statics shared by all callers, without locking.
std::shared_ptr<GlyphRasterizer>& InstalledRasterizer() {
  static std::shared_ptr<GlyphRasterizer> rasterizer;
  return rasterizer;
}

// Equality covers both fields, so redefining an icon with only another style also makes its cached
// pixels stale.
struct Definition {
  char32_t codepoint = 0;
  GlyphIcons::Style style = GlyphIcons::Style::Colour;
  bool operator==(const Definition&) const = default;
};

// Ordered from worst to best: Get compares these values with `>` to decide whether new pixels are
// an improvement, so the order must stay.
enum class Pixels { None, Letter, Glyph };

struct Made {
  std::shared_ptr<Sprite> sprite;
  Pixels pixels = Pixels::None;
  /// The definition the pixels were made for (a redefinition makes them again).
  Definition made;
  /// The glyph rasteriser last asked, so a glyph the font lacks is not drawn again on every Get.
  const GlyphRasterizer* triedWith = nullptr;
};

std::map<std::string, Definition, std::less<>>& Definitions() {
  static std::map<std::string, Definition, std::less<>> definitions;
  return definitions;
}

/// Luminance lightened towards white, so a greyed badge reads as switched off on light and dark.
void Grey(Image& image) {
  // Alpha is left alone. Black becomes 96, white 236 and pure red 126 (y = 54.2, 96 + 0.55 * 54.2
  // = 125.8), so the result stays within 96..236.
  for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
    const double y = 0.2126 * image.pixels[i] + 0.7152 * image.pixels[i + 1] + 0.0722 * image.pixels[i + 2];
    const auto grey = static_cast<std::uint8_t>(std::clamp(std::lround(96.0 + 0.55 * y), 0L, 255L));
    image.pixels[i] = image.pixels[i + 1] = image.pixels[i + 2] = grey;
  }
}

std::map<std::string, Made, std::less<>>& MadeIcons() {
  static std::map<std::string, Made, std::less<>> made;
  return made;
}

void WarnOnce(const std::string& message) {
  static std::set<std::string> said;
  // The whole text is the key: a message that contains an icon's name is logged once for each
  // name.
  if (said.insert(message).second) Log::Warning(message);
}

/// The first letter of the name's last segment ("Icons/Coin" → "C"), for the fallback tile.
std::string FallbackLetter(std::string_view name) {
  const auto slash = name.rfind('/');
  const std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
  // A byte of 0x80 or more belongs to a multi-byte UTF-8 sequence, and cutting out that one byte
  // would give invalid text. A name ending in '/' has an empty last segment and gets "?" too.
  if (last.empty() || static_cast<unsigned char>(last.front()) >= 0x80) return "?";
  return std::string(1, last.front());
}

/// The best pixels available now for `name`: the glyph, the letter tile, or none.
std::pair<Image, Pixels> MakePixels(std::string_view name, const Definition& definition) {
  const char32_t codepoint = definition.codepoint;
  if (std::shared_ptr<GlyphRasterizer> glyphs = GlyphRasterizer::Current()) {
    Image glyph;
    try {
      glyph = glyphs->RenderGlyph(codepoint);
    } catch (const std::exception& e) {
      // `glyph` stays empty after a throw, so the fitted square is clear and the code goes on to
      // the letter tile as if the font lacked the glyph.
      WarnOnce(std::string("GlyphIcons: glyph rasteriser failed: ") + e.what());
    }
    Image fitted = GlyphIcons::FitToSquare(glyph, GlyphIcons::kSize, GlyphIcons::kMargin);
    bool visible = false;
    // Tests the fitted image rather than the source, because averaging can round very faint alpha
    // down to 0.
    for (std::size_t i = 3; i < fitted.pixels.size() && !visible; i += 4) visible = fitted.pixels[i] != 0;
    if (visible) {
      // Greying follows the fitting, so the colour bled into clear texels turns grey as well and
      // filtered edges show no tint.
      if (definition.style == GlyphIcons::Style::Greyed) Grey(fitted);
      return {std::move(fitted), Pixels::Glyph};
    }
    WarnOnce("GlyphIcons: the icon font has no glyph for '" + std::string(name) + "'; drawing its letter");
  }
  if (FontRasterizer::Current()) {
    WarnOnce("GlyphIcons: no icon font; icons show their first letter");
    auto tile = SpriteGenerator::Icon(SpriteGenerator::IconShape::Rounded, FallbackLetter(name), GlyphIcons::kSize);
    if (tile && tile->texture) return {tile->texture->image(), Pixels::Letter};
  }
  return {Image(), Pixels::None};
}

}  // namespace

std::shared_ptr<GlyphRasterizer> GlyphRasterizer::Current() { return InstalledRasterizer(); }
void GlyphRasterizer::Install(std::shared_ptr<GlyphRasterizer> rasterizer) {
  InstalledRasterizer() = std::move(rasterizer);
}

void GlyphIcons::Define(std::string_view name, char32_t codepoint, Style style) {
  // Refusing 0 here is what lets CodepointOf return 0 for "undefined" without ambiguity.
  if (name.empty() || codepoint == 0) {
    Log::Warning("GlyphIcons: Define needs a name and a code point; ignored");
    return;
  }
  // The cache is not touched: Get notices the change by comparing definitions, so an icon nobody
  // asks for again is not redrawn.
  auto& definitions = Definitions();
  auto it = definitions.find(name);
  if (it == definitions.end()) definitions.emplace(std::string(name), Definition{codepoint, style});
  else it->second = Definition{codepoint, style};
}

bool GlyphIcons::IsDefined(std::string_view name) { return Definitions().count(name) != 0; }

char32_t GlyphIcons::CodepointOf(std::string_view name) {
  auto it = Definitions().find(name);
  return it == Definitions().end() ? 0 : it->second.codepoint;
}

std::vector<std::string> GlyphIcons::DefinedNames() {
  std::vector<std::string> names;
  for (const auto& [name, codepoint] : Definitions()) names.push_back(name);
  return names;
}

std::shared_ptr<const Sprite> GlyphIcons::Get(std::string_view name) {
  auto defined = Definitions().find(name);
  if (defined == Definitions().end()) return nullptr;
  const Definition definition = defined->second;
  auto& made = MadeIcons();
  auto it = made.find(name);
  if (it != made.end()) {
    Made& icon = it->second;
    const GlyphRasterizer* glyphs = GlyphRasterizer::Current().get();
    const bool stale = !(icon.made == definition);
    // A retry needs a reason: a rasteriser other than the one last asked, or a text font for an
    // icon that has no pixels yet. An icon that already shows its glyph is redrawn only when its
    // definition changed.
    const bool canImprove = (icon.pixels != Pixels::Glyph && glyphs && glyphs != icon.triedWith) ||
                            (icon.pixels == Pixels::None && FontRasterizer::Current());
    if (stale || canImprove) {
      auto [image, pixels] = MakePixels(name, definition);
      // Recorded even when the attempt brought nothing better; otherwise a glyph missing from the
      // font would be rendered again on each call.
      icon.triedWith = glyphs;
      // A stale icon takes the new pixels even if they rank lower, since the old picture belongs
      // to another definition. Otherwise a letter never replaces a letter.
      if (stale || pixels > icon.pixels) {
        // Replacing the image inside the existing texture lets holders of the sprite see the new
        // picture without asking again.
        icon.sprite->texture->SetImage(std::move(image));
        icon.pixels = pixels;
        icon.made = definition;
      }
    }
    return icon.sprite;
  }
  auto [image, pixels] = MakePixels(name, definition);
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::string(name);
  sprite->texture = std::make_shared<Texture>(std::string(name), std::move(image), TextureFilter::Mipmapped);
  // The rect is the full square even when the image is empty, so layout is the same with and
  // without pixels.
  sprite->rect = {0, 0, static_cast<float>(kSize), static_cast<float>(kSize)};
  made.emplace(std::string(name), Made{sprite, pixels, definition, GlyphRasterizer::Current().get()});
  return sprite;
}

// Looks only at the cache and makes nothing, so after a redefinition it describes the old pixels
// until the next Get.
bool GlyphIcons::HasGlyphPixels(std::string_view name) {
  auto it = MadeIcons().find(name);
  return it != MadeIcons().end() && it->second.pixels == Pixels::Glyph;
}

Image GlyphIcons::FitToSquare(const Image& source, int size, int margin) {
  size = std::max(1, size);
  // Keeps at least one pixel of room between the margins, so the scale below cannot become zero or
  // negative.
  margin = std::clamp(margin, 0, (size - 1) / 2);
  Image out(size, size);
  // alphaAt and the averaging index `pixels` unchecked, so a buffer that doesn't match the stated
  // size is treated like an empty source.
  const bool valid = !source.empty() && source.pixels.size() == static_cast<std::size_t>(source.width) *
                                                                    static_cast<std::size_t>(source.height) * 4;
  if (!valid) return out;
  const int sw = source.width;
  auto alphaAt = [&](int x, int y) { return source.pixels[(static_cast<std::size_t>(y) * sw + x) * 4 + 3]; };
  // Starts as an inverted box; maxX still being -1 after the scan means no texel was visible.
  int minX = source.width, minY = source.height, maxX = -1, maxY = -1;
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      if (alphaAt(x, y) == 0) continue;
      minX = std::min(minX, x), maxX = std::max(maxX, x);
      minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  }
  if (maxX < 0) return out;
  const int bw = maxX - minX + 1, bh = maxY - minY + 1;
  const float room = static_cast<float>(size - 2 * margin);
  // One scale for both axes keeps the aspect, and the 1.0 stops enlargement. A 136 x 128 box with
  // size 128 and margin 4 has room 120: scale 120 / 136 = 0.882, output 120 x 113, offset (4, 7).
  const float scale = std::min({1.0f, room / static_cast<float>(bw), room / static_cast<float>(bh)});
  const int ow = std::clamp(static_cast<int>(std::lround(static_cast<float>(bw) * scale)), 1, size);
  const int oh = std::clamp(static_cast<int>(std::lround(static_cast<float>(bh) * scale)), 1, size);
  const int ox = (size - ow) / 2, oy = (size - oh) / 2;
  const double step = 1.0 / scale;  // source pixels per output pixel

  // Area averaging in premultiplied form, so clear texels add no colour.
  for (int v = 0; v < oh; ++v) {
    // The cap at maxY + 1 matters because the output height is rounded: in the 136 x 128 case 113
    // rows * 1.133 = 128.07, slightly past the box and possibly past the source.
    const double y0 = minY + v * step, y1 = std::min<double>(minY + (v + 1) * step, maxY + 1);
    for (int u = 0; u < ow; ++u) {
      const double x0 = minX + u * step, x1 = std::min<double>(minX + (u + 1) * step, maxX + 1);
      double r = 0, g = 0, b = 0, a = 0, area = 0;
      for (int sy = static_cast<int>(y0); sy < static_cast<int>(std::ceil(y1)); ++sy) {
        // Share of source row `sy` that this output row covers: with a step of 1.133 the first
        // output row takes row 0 with weight 1 and row 1 with 0.133.
        const double wy = std::min<double>(sy + 1, y1) - std::max<double>(sy, y0);
        if (wy <= 0) continue;
        for (int sx = static_cast<int>(x0); sx < static_cast<int>(std::ceil(x1)); ++sx) {
          const double wx = std::min<double>(sx + 1, x1) - std::max<double>(sx, x0);
          if (wx <= 0) continue;
          const std::uint8_t* p = &source.pixels[(static_cast<std::size_t>(sy) * sw + sx) * 4];
          const double w = wx * wy, pa = p[3] / 255.0;
          r += p[0] * pa * w, g += p[1] * pa * w, b += p[2] * pa * w, a += pa * w, area += w;
        }
      }
      if (area <= 0) continue;
      std::uint8_t* q = &out.pixels[(static_cast<std::size_t>(oy + v) * size + ox + u) * 4];
      const double alpha = a / area;
      // Dividing by the summed alpha returns to straight colour. One opaque red and one clear
      // texel of equal weight give red 255 with alpha 128, not a darker red.
      if (a > 0) {
        q[0] = static_cast<std::uint8_t>(std::clamp(std::lround(r / a), 0L, 255L));
        q[1] = static_cast<std::uint8_t>(std::clamp(std::lround(g / a), 0L, 255L));
        q[2] = static_cast<std::uint8_t>(std::clamp(std::lround(b / a), 0L, 255L));
      }
      q[3] = static_cast<std::uint8_t>(std::clamp(std::lround(alpha * 255.0), 0L, 255L));
    }
  }

  // Bleed: clear texels take their visible neighbours' colour, a ring per pass; what no ring reaches
  // takes the average colour, so the smallest mip levels keep the icon's hue too.
  std::vector<std::uint8_t> filled(static_cast<std::size_t>(size) * size, 0);
  double avg[3] = {0, 0, 0};
  int visible = 0;
  for (int i = 0; i < size * size; ++i) {
    if (out.pixels[i * 4 + 3] == 0) continue;
    filled[i] = 1;
    for (int c = 0; c < 3; ++c) avg[c] += out.pixels[i * 4 + c];
    ++visible;
  }
  if (visible == 0) return out;
  for (int pass = 0; pass < 8; ++pass) {
    // Marks go to a copy so that texels filled in this pass don't act as sources within it;
    // otherwise colour would run along a whole row in scan order.
    std::vector<std::uint8_t> next = filled;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const int i = y * size + x;
        if (filled[i]) continue;
        int sum[3] = {0, 0, 0}, n = 0;
        const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
        for (int k = 0; k < 4; ++k) {
          if (nx[k] < 0 || ny[k] < 0 || nx[k] >= size || ny[k] >= size) continue;
          const int j = ny[k] * size + nx[k];
          if (!filled[j]) continue;
          for (int c = 0; c < 3; ++c) sum[c] += out.pixels[j * 4 + c];
          ++n;
        }
        if (n == 0) continue;
        // Only the colour changes; alpha stays 0, so the bled texels remain invisible.
        for (int c = 0; c < 3; ++c) out.pixels[i * 4 + c] = static_cast<std::uint8_t>(sum[c] / n);
        next[i] = 1;
      }
    }
    filled.swap(next);
  }
  for (int i = 0; i < size * size; ++i) {
    if (filled[i]) continue;
    for (int c = 0; c < 3; ++c) out.pixels[i * 4 + c] = static_cast<std::uint8_t>(avg[c] / visible);
  }
  return out;
}

// The next Get builds a new sprite instance, so sprites handed out earlier no longer receive
// picture updates.
void GlyphIcons::ClearCache() { MadeIcons().clear(); }

void GlyphIcons::Reset() {
  MadeIcons().clear();
  Definitions().clear();
}

}  // namespace engine
