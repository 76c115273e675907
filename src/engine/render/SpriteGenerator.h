// Sprites drawn by code (panels, circles, rings, bars, letter icons), made once per name and cached.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Shapes are white with anti-aliased edges, so a renderer's colour tints them; every sprite is
/// 100 pixels per unit with its pivot in the centre. Names understood by Get:
///   "Panel/Rounded"           64×64, corner radius 16, nine-sliced with 20 px borders
///   "Panel/Rounded/<r>"       corner radius r px (1..256): (2r + 16) px square, borders r + 4
///   "Panel/Outline"           as "Panel/Rounded" but only a 4 px outline
///   "Panel/Outline/<r>"       outline with corner radius r
///   "Shape/Square"            16×16 filled square
///   "Shape/Circle"            64 px disc;  "Shape/Circle/<d>" a d px disc (2..1024)
///   "Shape/Ring"              64 px ring, 8 px thick;  "Shape/Ring/<d>" d px, d/8 thick
///   "Bar"                     128×32 capsule, nine-sliced with 16 px borders (progress bars)
///   "Bar/<w>x<h>"             capsule of w×h px, borders h/2
///   "Icon/<shape>/<text>"     128 px Circle, Square, Rounded or Ring with `text` (UTF-8) cut
///                             out of it, when a FontRasterizer is installed; shape only otherwise
///   any name GlyphIcons defines  that colour icon ("Icons/Coin"), see GlyphIcons
/// An unknown name logs once and gives "Shape/Square". Icons made before a rasteriser was
/// installed gain their letter on the next Get (their texture's pixels are replaced).
class SpriteGenerator {
 public:
  enum class IconShape { Circle, Square, Rounded, Ring };

  /// The sprite named `name` (see above); the same instance on every call.
  static std::shared_ptr<const Sprite> Get(std::string_view name);
  /// A nine-sliced rounded rectangle, filled or (with `stroke` > 0) outlined.
  static std::shared_ptr<const Sprite> RoundedRect(int width, int height, int radius, int border, int stroke = 0);
  static std::shared_ptr<const Sprite> Circle(int diameter);
  static std::shared_ptr<const Sprite> Ring(int diameter, int thickness);
  static std::shared_ptr<const Sprite> Bar(int width, int height);
  static std::shared_ptr<const Sprite> Icon(IconShape shape, std::string_view text, int size = 128);

  // ---- images, for code that draws its own art
  /// Coverage of a rounded rectangle filling the image (with `stroke` > 0: its outline only).
  static Image RoundedRectImage(int width, int height, float radius, float stroke = 0, Color color = Color::White());
  static Image CircleImage(int diameter, Color color = Color::White());
  static Image RingImage(int diameter, float thickness, Color color = Color::White());

  /// Distinct sprites made so far (an alias name does not count twice).
  static int CachedCount();
  /// Forgets every cached sprite (sprites already handed out stay valid).
  static void ClearCache();
};

}  // namespace engine
