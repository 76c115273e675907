// Generated sprites and their cache.
#include "engine/render/SpriteGenerator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/GlyphIcons.h"
#include "engine/render/GraphicsDevice.h"

namespace engine {
namespace {

// Draws white shapes from a signed distance function and keeps the sprites in one map keyed by
// name. Get looks a name up, then parses it into a call to a builder such as RoundedRect or Ring,
// which caches the sprite under its full parameterised name; the short name is then stored as an
// alias of that instance. Icon names skip the early return, because Icon has to redraw a cached
// icon that still lacks its letter once a rasteriser is installed.
struct Entry {
  std::shared_ptr<Sprite> sprite;
  /// Set for icons made without a rasteriser: remade once one is installed.
  std::optional<std::pair<SpriteGenerator::IconShape, std::string>> missingText;
};

// The transparent comparator lets string_view names be looked up without building a std::string.
std::map<std::string, Entry, std::less<>>& Cache() {
  static std::map<std::string, Entry, std::less<>> cache;
  return cache;
}

std::shared_ptr<Sprite> MakeSprite(std::string name, Image image, glm::vec4 border) {
  auto sprite = std::make_shared<Sprite>();
  // Taken before the image is moved into the texture, since the rect needs the size afterwards.
  const int w = image.width, h = image.height;
  sprite->name = name;
  sprite->texture = std::make_shared<Texture>(std::move(name), std::move(image));
  sprite->rect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
  sprite->border = border;
  return sprite;
}

/// Signed distance (pixels, negative inside) from pixel (x, y)'s centre to a rounded rectangle
/// filling a w×h image.
float RoundedRectDistance(int x, int y, int w, int h, float radius) {
  const float hx = static_cast<float>(w) * 0.5f, hy = static_cast<float>(h) * 0.5f;
  // A radius above half the shorter side would push the corner centres past the middle; clamped,
  // it gives a capsule or disc.
  radius = std::clamp(radius, 0.0f, std::min(hx, hy));
  // px and py measure how far the pixel centre lies beyond the corner centres. For 10×10 and
  // radius 2, pixel (0, 5) has px 1.5 and py -2.5, giving 1.5 - 2 = -0.5, fully covered; corner
  // pixel (0, 0) has 1.5 twice, giving about 2.12 - 2 = 0.12, so coverage 0.38.
  const float px = std::fabs(static_cast<float>(x) + 0.5f - hx) - (hx - radius);
  const float py = std::fabs(static_cast<float>(y) + 0.5f - hy) - (hy - radius);
  const float outside = std::hypot(std::max(px, 0.0f), std::max(py, 0.0f));
  return outside + std::min(std::max(px, py), 0.0f) - radius;
}

/// Edge coverage of a pixel at signed distance d: a one-pixel ramp centred on the edge.
float Coverage(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

std::optional<int> ParseInt(std::string_view text, int lo, int hi) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: empty text, "12x", "+5" and values too large for int all
  // fail, while "064" reads as 64.
  if (error != std::errc() || end != text.data() + text.size() || value < lo || value > hi) return std::nullopt;
  return value;
}

Image IconImage(SpriteGenerator::IconShape shape, std::string_view text, int size, bool& hadText) {
  Image image;
  switch (shape) {
    case SpriteGenerator::IconShape::Circle: image = SpriteGenerator::CircleImage(size); break;
    case SpriteGenerator::IconShape::Square: image = Image(size, size, Color::White()); break;
    case SpriteGenerator::IconShape::Rounded:
      image = SpriteGenerator::RoundedRectImage(size, size, static_cast<float>(size) * 0.2f);
      break;
    case SpriteGenerator::IconShape::Ring:
      image = SpriteGenerator::RingImage(size, static_cast<float>(size) / 8.0f);
      break;
  }
  // Stays false on each early return below, which tells Icon that the shape came out without its
  // letter.
  hadText = false;
  std::shared_ptr<FontRasterizer> font = FontRasterizer::Current();
  if (!font || text.empty()) return image;
  Image letter;
  try {
    letter = font->RenderText(text, static_cast<float>(size) * 0.6f, Color::White());
  } catch (const std::exception& e) {
    // A failing rasteriser costs only the letter: the plain shape is still returned, and Icon can
    // try again later.
    Log::Error(std::string("SpriteGenerator: text rasteriser failed: ") + e.what());
    return image;
  }
  if (letter.empty()) return image;
  hadText = true;
  // The letter is cut out of the shape, so a tint colours the shape and the letter shows through.
  const int ox = (size - letter.width) / 2, oy = (size - letter.height) / 2;
  for (int y = 0; y < letter.height; ++y) {
    for (int x = 0; x < letter.width; ++x) {
      const int ix = x + ox, iy = y + oy;
      // A letter larger than the icon has negative offsets and is cropped evenly: 140 px wide in
      // 128 px gives ox -6, so its first six columns are skipped.
      if (ix < 0 || iy < 0 || ix >= size || iy >= size) continue;
      Color c = image.Get(ix, iy);
      // Multiplying keeps soft edges: letter alpha 1 clears the pixel, 0.5 halves it, 0 leaves the
      // shape as it was.
      c.a *= 1.0f - letter.Get(x, y).a;
      image.Set(ix, iy, c);
    }
  }
  return image;
}

std::shared_ptr<const Sprite> Remember(const std::string& name, std::shared_ptr<Sprite> sprite) {
  Cache()[name] = Entry{sprite, std::nullopt};
  return sprite;
}

// Null means not cached. The pointer refers into the map, so copy the shared_ptr before anything
// clears the cache.
const std::shared_ptr<Sprite>* Cached(std::string_view name) {
  auto& cache = Cache();
  auto it = cache.find(name);
  return it == cache.end() ? nullptr : &it->second.sprite;
}

}  // namespace

Image SpriteGenerator::RoundedRectImage(int width, int height, float radius, float stroke, Color color) {
  Image image(width, height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      float d = RoundedRectDistance(x, y, image.width, image.height, radius);
      // Folds the distance around the middle of the stroke, so the outline lies wholly inside the
      // shape. With stroke 4, d = -2 stays -2 (solid), d = 0 and d = -4 become 0 (the two edges),
      // and d = -10 becomes 6 (empty).
      if (stroke > 0) d = std::fabs(d + stroke * 0.5f) - stroke * 0.5f;
      image.Set(x, y, color.WithAlpha(color.a * Coverage(d)));
    }
  }
  return image;
}

Image SpriteGenerator::CircleImage(int diameter, Color color) {
  return RoundedRectImage(diameter, diameter, static_cast<float>(diameter) * 0.5f, 0, color);
}

Image SpriteGenerator::RingImage(int diameter, float thickness, Color color) {
  return RoundedRectImage(diameter, diameter, static_cast<float>(diameter) * 0.5f, thickness, color);
}

std::shared_ptr<const Sprite> SpriteGenerator::RoundedRect(int width, int height, int radius, int border, int stroke) {
  // Clamped before the name is built, so a width of 0 and a width of 1 share one cache entry.
  width = std::max(1, width);
  height = std::max(1, height);
  const std::string name = "RoundedRect/" + std::to_string(width) + "x" + std::to_string(height) + "/" +
                           std::to_string(radius) + "/" + std::to_string(border) + "/" + std::to_string(stroke);
  if (auto* s = Cached(name)) return *s;
  // Opposite borders may meet but not cross: a 10×40 sprite asked for border 20 gets 5.
  const auto b = static_cast<float>(std::clamp(border, 0, std::min(width, height) / 2));
  return Remember(
      name, MakeSprite(name, RoundedRectImage(width, height, static_cast<float>(radius), static_cast<float>(stroke)),
                       {b, b, b, b}));
}

std::shared_ptr<const Sprite> SpriteGenerator::Circle(int diameter) {
  diameter = std::max(1, diameter);
  const std::string name = "Shape/Circle/" + std::to_string(diameter);
  if (auto* s = Cached(name)) return *s;
  return Remember(name, MakeSprite(name, CircleImage(diameter), {0, 0, 0, 0}));
}

std::shared_ptr<const Sprite> SpriteGenerator::Ring(int diameter, int thickness) {
  diameter = std::max(1, diameter);
  const std::string name = "Shape/Ring/" + std::to_string(diameter) + "/" + std::to_string(thickness);
  if (auto* s = Cached(name)) return *s;
  return Remember(name,
                  MakeSprite(name, RingImage(diameter, static_cast<float>(std::max(1, thickness))), {0, 0, 0, 0}));
}

std::shared_ptr<const Sprite> SpriteGenerator::Bar(int width, int height) {
  width = std::max(2, width);
  height = std::max(2, height);
  const std::string name = "Bar/" + std::to_string(width) + "x" + std::to_string(height);
  if (auto* s = Cached(name)) return *s;
  // Serves as both radius and border, so the round ends sit in the corner slices that do not
  // stretch. The minimum side of 2 keeps it at least 1.
  const float half = static_cast<float>(std::min(width, height) / 2);
  return Remember(name, MakeSprite(name, RoundedRectImage(width, height, half), {half, half, half, half}));
}

std::shared_ptr<const Sprite> SpriteGenerator::Icon(IconShape shape, std::string_view text, int size) {
  size = std::max(8, size);
  // Indexed by the enum value, so the order must match IconShape.
  static const char* const kShapeNames[] = {"Circle", "Square", "Rounded", "Ring"};
  // The default size of 128 adds no suffix, so the key equals the name Get is asked for, such as
  // "Icon/Circle/A"; size 64 gives "Icon/Circle/A@64".
  const std::string name = std::string("Icon/") + kShapeNames[static_cast<int>(shape)] + "/" + std::string(text) +
                           (size == 128 ? "" : "@" + std::to_string(size));
  auto& cache = Cache();
  auto it = cache.find(name);
  if (it != cache.end()) {
    Entry& entry = it->second;
    if (entry.missingText && FontRasterizer::Current()) {
      bool hadText = false;
      Image image = IconImage(shape, text, size, hadText);
      if (hadText) {
        // Replacing the pixels in the existing texture lets renderers that already hold this
        // sprite show the letter. If the letter fails again, missingText stays set and the next
        // call retries.
        entry.sprite->texture->SetImage(std::move(image));
        entry.missingText.reset();
      }
    }
    return entry.sprite;
  }
  bool hadText = false;
  Image image = IconImage(shape, text, size, hadText);
  Entry entry{MakeSprite(name, std::move(image), {0, 0, 0, 0}), std::nullopt};
  // An icon with empty text is complete as it is and is not marked for a retry.
  if (!hadText && !text.empty()) entry.missingText = std::make_pair(shape, std::string(text));
  auto sprite = entry.sprite;
  cache[name] = std::move(entry);
  return sprite;
}

std::shared_ptr<const Sprite> SpriteGenerator::Get(std::string_view name) {
  if (auto* s = Cached(name)) {
    if (!name.starts_with("Icon/")) return *s;
  }
  auto alias = [&](std::shared_ptr<const Sprite> made) {
    // The name asked for is an alias of the parameterised sprite: both reach the same instance.
    auto& cache = Cache();
    // When the name is already the full one, as with "Shape/Circle/64", the builder has just
    // cached it and the entry is left alone.
    if (!cache.count(name)) cache[std::string(name)] = Entry{std::const_pointer_cast<Sprite>(made), std::nullopt};
    return made;
  };
  // Splits at the last slash: "Panel/Rounded/12" gives head "Panel/Rounded" and tail "12". A name
  // without a slash has an empty tail, which ParseInt rejects.
  const auto slash = name.rfind('/');
  const std::string_view head = slash == std::string_view::npos ? name : name.substr(0, slash);
  const std::string_view tail = slash == std::string_view::npos ? std::string_view() : name.substr(slash + 1);

  if (name == "Panel/Rounded") return alias(RoundedRect(64, 64, 16, 20));
  if (name == "Panel/Outline") return alias(RoundedRect(64, 64, 16, 20, 4));
  // Radius 12 gives a 40 px square with 16 px borders, leaving 8 px in the middle to stretch. A
  // radius out of range falls through to the unknown-name path.
  if (head == "Panel/Rounded" || head == "Panel/Outline") {
    if (auto r = ParseInt(tail, 1, 256))
      return alias(RoundedRect(2 * *r + 16, 2 * *r + 16, *r, *r + 4, head == "Panel/Outline" ? 4 : 0));
  }
  if (name == "Shape/Square") {
    if (auto* s = Cached(name)) return *s;
    return Remember(std::string(name), MakeSprite(std::string(name), Image(16, 16, Color::White()), {0, 0, 0, 0}));
  }
  if (name == "Shape/Circle") return alias(Circle(64));
  if (name == "Shape/Ring") return alias(Ring(64, 8));
  if (head == "Shape/Circle") {
    if (auto d = ParseInt(tail, 2, 1024)) return alias(Circle(*d));
  }
  if (head == "Shape/Ring") {
    // Integer division: diameter 20 gives a 2 px ring, and diameters below 8 are raised to 1 px.
    if (auto d = ParseInt(tail, 2, 1024)) return alias(Ring(*d, std::max(1, *d / 8)));
  }
  if (name == "Bar") return alias(Bar(128, 32));
  if (head == "Bar") {
    const auto x = tail.find('x');
    if (x != std::string_view::npos) {
      // "Bar/200x24" parses as 200 and 24; both parts must be valid or the name counts as unknown.
      auto w = ParseInt(tail.substr(0, x), 2, 4096);
      auto h = ParseInt(tail.substr(x + 1), 2, 4096);
      if (w && h) return alias(Bar(*w, *h));
    }
  }
  if (name.starts_with("Icon/")) {
    const std::string_view rest = name.substr(5);
    // Only the first slash after the shape separates, so the text may hold slashes itself:
    // "Icon/Ring/1/2" cuts out "1/2".
    const auto cut = rest.find('/');
    if (cut != std::string_view::npos) {
      const std::string_view shapeName = rest.substr(0, cut);
      const std::string_view text = rest.substr(cut + 1);
      std::optional<IconShape> shape;
      if (shapeName == "Circle") shape = IconShape::Circle;
      else if (shapeName == "Square") shape = IconShape::Square;
      else if (shapeName == "Rounded") shape = IconShape::Rounded;
      else if (shapeName == "Ring") shape = IconShape::Ring;
      if (shape) return Icon(*shape, text);
    }
  }
  // Asked last, so the names handled above take precedence over glyph icons.
  if (auto icon = GlyphIcons::Get(name)) return icon;
  static std::set<std::string, std::less<>> reported;
  if (reported.insert(std::string(name)).second)
    Log::Warning("SpriteGenerator: unknown sprite name '" + std::string(name) + "', using Shape/Square");
  // The recursion ends there because "Shape/Square" is handled above. The unknown name is not
  // cached, so a later request for it is parsed again but not logged again.
  return Get("Shape/Square");
}

int SpriteGenerator::CachedCount() {
  // Aliases ("Shape/Circle" and "Shape/Circle/64") share one sprite; count sprites, not names.
  std::set<const Sprite*> distinct;
  for (const auto& [name, entry] : Cache()) distinct.insert(entry.sprite.get());
  return static_cast<int>(distinct.size());
}

// Later requests build new instances, and an icon handed out earlier without its letter is no
// longer updated.
void SpriteGenerator::ClearCache() { Cache().clear(); }

}  // namespace engine
