// PNG encoding: chunk layout, CRCs and the pixel stream read back through zlib.
#include "engine/backend/sdl/PngWriter.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include "engine/core/Log.h"

namespace engine::sdl {
namespace {

// PNG stores its numbers with the highest byte first, so the bytes 00 00 00 0D read as 13. The
// index is not checked here: the caller must know that four bytes follow `at`.
std::uint32_t ReadU32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

struct Chunk {
  std::string type;
  std::vector<std::uint8_t> data;
};

// Splits a PNG into chunks, failing the test on a bad signature, length or CRC.
std::vector<Chunk> ReadChunks(const std::vector<std::uint8_t>& png) {
  const std::vector<std::uint8_t> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<Chunk> chunks;
  // The size test has to come first, because std::equal reads eight bytes from png.begin() without
  // knowing where the PNG ends.
  if (png.size() < 8 || !std::equal(signature.begin(), signature.end(), png.begin())) {
    ADD_FAILURE() << "PNG signature missing";
    return chunks;
  }
  std::size_t at = 8;
  // 12 bytes is the smallest chunk: a length, a type and a CRC of 4 bytes each, with no data
  // between them.
  while (at + 12 <= png.size()) {
    const std::uint32_t length = ReadU32(png, at);
    // The length comes from the bytes under test, so it is checked before anything is copied. A
    // header chunk at 8 with 13 data bytes ends at 8 + 12 + 13 = 33.
    if (at + 12 + length > png.size()) {
      ADD_FAILURE() << "chunk at " << at << " runs past the end";
      return chunks;
    }
    Chunk c;
    c.type.assign(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8);
    c.data.assign(png.begin() + static_cast<long>(at) + 8, png.begin() + static_cast<long>(at + 8 + length));
    // The CRC covers the type and the data but not the length field, so the sum starts at `at + 4`
    // and runs over 4 + length bytes. The stored value follows right after the data.
    EXPECT_EQ(ReadU32(png, at + 8 + length), PngWriter::Crc32(png.data() + at + 4, 4 + length))
        << "CRC of chunk " << c.type << " is wrong";
    chunks.push_back(std::move(c));
    at += 12 + length;
  }
  // The loop also stops when 1 to 11 bytes are left over, too few for a chunk. Only this
  // comparison reveals them.
  EXPECT_EQ(at, png.size()) << "bytes after the last chunk";
  return chunks;
}

TEST(SdlPngWriter, Crc32MatchesTheStandardCheckValue) {
  const std::string text = "123456789";
  // ReadChunks checks chunks with this same Crc32, so an error in it could agree with itself
  // there. This fixed value ties it to the common CRC-32.
  EXPECT_EQ(PngWriter::Crc32(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), 0xCBF43926u);
}

TEST(SdlPngWriter, EncodesHeaderAndPixelsThatDecodeBack) {
  // Width and height differ, so swapping them in the header or in the row layout would show.
  // Pixels not set below keep what the Image constructor gave them and are compared as well.
  Image image(3, 2);
  image.Set(0, 0, Color::Red());
  image.Set(2, 0, Color(0, 0, 1, 0.5f));
  image.Set(1, 1, Color::White());
  const std::vector<std::uint8_t> png = PngWriter::Encode(image);
  const std::vector<Chunk> chunks = ReadChunks(png);
  // An ASSERT, because the lines below index chunks 0 to 2.
  ASSERT_EQ(chunks.size(), 3u);
  EXPECT_EQ(chunks[0].type, "IHDR");
  EXPECT_EQ(chunks[1].type, "IDAT");
  EXPECT_EQ(chunks[2].type, "IEND");
  EXPECT_TRUE(chunks[2].data.empty());

  // Width and height take 4 bytes each, followed by five single bytes: 4 + 4 + 5 = 13.
  ASSERT_EQ(chunks[0].data.size(), 13u);
  EXPECT_EQ(ReadU32(chunks[0].data, 0), 3u) << "width";
  EXPECT_EQ(ReadU32(chunks[0].data, 4), 2u) << "height";
  EXPECT_EQ(chunks[0].data[8], 8) << "bit depth";
  EXPECT_EQ(chunks[0].data[9], 6) << "colour type RGBA";
  EXPECT_EQ(chunks[0].data[12], 0) << "no interlace";

  // Each row is a filter byte (0) and then the row's RGBA bytes, top row first.
  std::vector<std::uint8_t> raw(2 * (1 + 3 * 4));
  // uncompress reads this as the room in the buffer and overwrites it with the bytes produced. The
  // room is exactly 2 * (1 + 12) = 26: a longer stream makes uncompress fail, and a shorter one
  // fails the size comparison after it.
  uLongf rawSize = static_cast<uLongf>(raw.size());
  ASSERT_EQ(uncompress(raw.data(), &rawSize, chunks[1].data.data(), static_cast<uLong>(chunks[1].data.size())), Z_OK);
  ASSERT_EQ(rawSize, raw.size());
  for (int y = 0; y < 2; ++y) {
    SCOPED_TRACE("row " + std::to_string(y));
    // 13 is one filter byte plus 3 pixels of 4 bytes. Row 1 thus starts at raw[13], and its pixels
    // are raw[14] to raw[25].
    const std::size_t row = static_cast<std::size_t>(y) * 13;
    EXPECT_EQ(raw[row], 0) << "filter byte";
    const std::vector<std::uint8_t> got(raw.begin() + static_cast<long>(row) + 1,
                                        raw.begin() + static_cast<long>(row) + 13);
    // The image holds no filter bytes, so its rows are 12 bytes apart: row 1 is bytes 12 to 23.
    const std::vector<std::uint8_t> want(image.pixels.begin() + y * 12, image.pixels.begin() + (y + 1) * 12);
    EXPECT_EQ(got, want);
  }
}

TEST(SdlPngWriter, WritesTheEncodedBytesToAFile) {
  // The process id keeps test runs going on at the same time from writing to one another's file.
  const auto path = std::filesystem::temp_directory_path() / ("tovren_png_" + std::to_string(::getpid()) + ".png");
  Image image(4, 4, Color::Green());
  ASSERT_TRUE(PngWriter::Write(path.string(), image));
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The image is encoded a second time here, so the test also needs Encode to give the same bytes
  // for the same image.
  EXPECT_EQ(bytes, PngWriter::Encode(image));
  std::filesystem::remove(path);
}

TEST(SdlPngWriter, RefusesEmptyImagesAndUnwritablePaths) {
  LogCapture capture;
  EXPECT_TRUE(PngWriter::Encode(Image{}).empty());
  EXPECT_FALSE(PngWriter::Write("/tmp/tovren_never_written.png", Image{}));
  EXPECT_TRUE(capture.Contains("empty or inconsistent image"));
  EXPECT_FALSE(std::filesystem::exists("/tmp/tovren_never_written.png"));

  // The image is valid this time, so the refusal can only come from the path, whose folder does
  // not exist.
  EXPECT_FALSE(PngWriter::Write("/nonexistent-folder/shot.png", Image(2, 2, Color::Red())));
  EXPECT_TRUE(capture.Contains("cannot open '/nonexistent-folder/shot.png'"));
}

}  // namespace
}  // namespace engine::sdl
