// Writes RGBA8 images as PNG files (screenshots), with zlib for the compressed stream.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace engine::sdl {

/// Encodes straight-alpha RGBA8 images, rows top to bottom, as 8-bit RGBA PNGs.
class PngWriter {
 public:
  /// The whole PNG file in memory; empty (and one log line) for an empty image.
  static std::vector<std::uint8_t> Encode(const Image& image);
  /// Encodes and writes `path`; false (and one log line naming the file) on any failure.
  static bool Write(const std::string& path, const Image& image);
  /// CRC-32 as PNG chunks use it (ISO 3309), over `size` bytes.
  static std::uint32_t Crc32(const std::uint8_t* data, std::size_t size);
};

}  // namespace engine::sdl
