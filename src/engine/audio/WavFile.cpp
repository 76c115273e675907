// RIFF/WAVE: a "RIFF" header, a "fmt " chunk and a "data" chunk, little-endian.
#include "engine/audio/WavFile.h"

#include <array>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Writes 16-bit mono PCM as a WAV file and reads the playing time back from such a header. The Put
// helpers append little-endian bytes to a buffer, so the whole file is built in memory before the
// disk is touched, and the result does not depend on the machine's byte order. The Get helpers
// reverse this for the reader, which hops from chunk to chunk without loading samples.
void PutU32(std::vector<char>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xffu));
}
void PutU16(std::vector<char>& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xffu));
  out.push_back(static_cast<char>((v >> 8) & 0xffu));
}
void PutTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// Each byte is widened before its shift, so a top byte of 0x80 or more never lands in a signed
// int's sign bit. Bytes 10 27 00 00 give 0x2710, which is 10000.
std::uint32_t GetU32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t GetU16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

bool WavFile::WriteMono16(const std::filesystem::path& file, std::span<const std::int16_t> samples, int sampleRate) {
  if (sampleRate <= 0) {
    Log::Error("WavFile: cannot write " + file.string() + ": sample rate must be above 0");
    return false;
  }
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
  std::vector<char> bytes;
  bytes.reserve(44 + dataBytes);
  PutTag(bytes, "RIFF");
  // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36. With 100 samples dataBytes is 200, this field 236 and the file
  // 244 bytes.
  PutU32(bytes, 36 + dataBytes);
  PutTag(bytes, "WAVE");
  PutTag(bytes, "fmt ");
  PutU32(bytes, 16);  // PCM format chunk size
  PutU16(bytes, 1);   // PCM
  PutU16(bytes, 1);   // mono
  PutU32(bytes, static_cast<std::uint32_t>(sampleRate));
  PutU32(bytes, static_cast<std::uint32_t>(sampleRate) * 2);  // bytes per second
  PutU16(bytes, 2);                                           // bytes per frame
  PutU16(bytes, 16);                                          // bits per sample
  PutTag(bytes, "data");
  PutU32(bytes, dataBytes);
  // The cast keeps the two's complement bits, so -2 becomes 0xFFFE and is stored as FE FF.
  for (std::int16_t s : samples) PutU16(bytes, static_cast<std::uint16_t>(s));

  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::filesystem::path temp = file;
  // The temporary file sits beside the target, so the rename stays within one folder.
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
      Log::Error("WavFile: cannot write " + temp.string());
      return false;
    }
  }
  // The stream's scope has ended by now, so the file is closed before it is moved.
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    Log::Error("WavFile: cannot move " + temp.string() + " to " + file.string() + ": " + ec.message());
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

std::optional<double> WavFile::ReadDurationSeconds(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::array<unsigned char, 12> head{};
  if (!in.read(reinterpret_cast<char*>(head.data()), 12)) return std::nullopt;
  if (std::string(reinterpret_cast<char*>(head.data()), 4) != "RIFF" ||
      std::string(reinterpret_cast<char*>(head.data()) + 8, 4) != "WAVE")
    return std::nullopt;
  std::uint32_t byteRate = 0;
  // Walk the chunks: "fmt " gives the byte rate, "data" the length; others are skipped.
  for (int guard = 0; guard < 64; ++guard) {
    std::array<unsigned char, 8> chunk{};
    if (!in.read(reinterpret_cast<char*>(chunk.data()), 8)) return std::nullopt;
    const std::string tag(reinterpret_cast<char*>(chunk.data()), 4);
    const std::uint32_t size = GetU32(chunk.data() + 4);
    if (tag == "fmt ") {
      std::array<unsigned char, 16> fmt{};
      if (size < 16 || !in.read(reinterpret_cast<char*>(fmt.data()), 16)) return std::nullopt;
      if (GetU16(fmt.data()) != 1) return std::nullopt;  // PCM only
      byteRate = GetU32(fmt.data() + 8);
      // 16 bytes of the chunk are already read, and odd-sized chunks carry a pad byte. A size of
      // 18 skips 2 more bytes.
      in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1u)), std::ios::cur);
    } else if (tag == "data") {
      // A data chunk that comes before the format chunk has no rate to divide by.
      if (byteRate == 0) return std::nullopt;
      return static_cast<double>(size) / byteRate;
    } else {
      in.seekg(static_cast<std::streamoff>(size + (size & 1u)), std::ios::cur);
    }
  }
  return std::nullopt;
}

}  // namespace engine
