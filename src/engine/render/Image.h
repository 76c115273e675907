// CPU-side RGBA8 images: what generated art is drawn into and what textures upload.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// Straight (not premultiplied) RGBA, 8 bits a channel, rows top to bottom.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4

  Image() = default;
  Image(int w, int h, Color fill = Color::Clear());
  bool empty() const { return width <= 0 || height <= 0; }
  void Set(int x, int y, Color c);
  Color Get(int x, int y) const;
};

}  // namespace engine
