// RGBA8 images.
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Stores float colours as clamped, rounded bytes in one row-major buffer; writes outside the image
// are dropped and reads outside it give the clear colour.
static std::uint8_t ToByte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Negative sizes become 0, leaving `pixels` empty.
Image::Image(int w, int h, Color fill) : width(std::max(0, w)), height(std::max(0, h)) {
  pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) Set(x, y, fill);
}

void Image::Set(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  // Four bytes a texel: (2, 1) in an image 4 wide starts at (1 * 4 + 2) * 4 = 24.
  std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  pixels[i] = ToByte(c.r);
  pixels[i + 1] = ToByte(c.g);
  pixels[i + 2] = ToByte(c.b);
  pixels[i + 3] = ToByte(c.a);
}

Color Image::Get(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
  std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  return Color::FromBytes(pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]);
}

}  // namespace engine
