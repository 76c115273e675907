// PNG encoding: signature, IHDR, one IDAT of zlib data with filter byte 0 per row, IEND.
#include "engine/backend/sdl/PngWriter.h"

#include <array>
#include <cstdio>
#include <memory>

#include <zlib.h>

#include "engine/core/Log.h"

namespace engine::sdl {
namespace {

// Encodes an image to PNG in memory and then saves it in one go. Encode lays the pixels out as
// rows, compresses them with zlib and wraps the pieces in chunks through PutChunk, which uses
// PutU32 for big-endian numbers and Crc32 for the closing checksum. Write stores what Encode
// returns and takes an empty result as failure.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 24));
  out.push_back(static_cast<std::uint8_t>(v >> 16));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}

// A chunk is length, type, data, then the CRC over type and data.
void PutChunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
  PutU32(out, static_cast<std::uint32_t>(data.size()));
  // Kept as an index because the inserts below may reallocate `out`. Taken after the length is
  // written, so the CRC leaves the length out.
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutU32(out, PngWriter::Crc32(out.data() + typeAt, 4 + data.size()));
}

}  // namespace

std::uint32_t PngWriter::Crc32(const std::uint8_t* data, std::size_t size) {
  // Built once, on the first call. Each entry folds eight bit steps into one lookup: 128 shifts
  // down to 1 in seven steps, and the eighth makes t[128] 0xEDB88320.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  // Starting from all ones makes leading zero bytes affect the result; with no input the final
  // inversion gives 0.
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::vector<std::uint8_t> PngWriter::Encode(const Image& image) {
  const std::size_t expected = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
  if (image.empty() || image.pixels.size() != expected) {
    Log::Error("PngWriter: cannot encode an empty or inconsistent image");
    return {};
  }
  const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
  std::vector<std::uint8_t> raw;
  // One extra byte per row holds the filter type: a 2x3 image takes (8 + 1) * 3 = 27 bytes.
  raw.reserve((rowBytes + 1) * static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);  // filter type None: screenshots compress well enough without filtering
    const auto* row = image.pixels.data() + static_cast<std::size_t>(y) * rowBytes;
    raw.insert(raw.end(), row, row + rowBytes);
  }
  // `packedSize` goes into compress2 as the buffer's capacity and comes back as the bytes used, so
  // the vector is trimmed afterwards.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) {
    Log::Error("PngWriter: zlib could not compress the image");
    return {};
  }
  packed.resize(packedSize);

  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  PutU32(header, static_cast<std::uint32_t>(image.width));
  PutU32(header, static_cast<std::uint32_t>(image.height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", packed);
  PutChunk(out, "IEND", {});
  return out;
}

bool PngWriter::Write(const std::string& path, const Image& image) {
  std::vector<std::uint8_t> bytes = Encode(image);
  if (bytes.empty()) {
    Log::Error("PngWriter: nothing written to '" + path + "'");
    return false;
  }
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) {
    Log::Error("PngWriter: cannot open '" + path + "' for writing");
    return false;
  }
  // The flush brings out errors on data still buffered by stdio; the deleter that closes the file
  // drops fclose's result.
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() || std::fflush(file.get()) != 0) {
    Log::Error("PngWriter: writing '" + path + "' failed");
    return false;
  }
  return true;
}

}  // namespace engine::sdl
