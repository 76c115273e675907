// One TrueType font file opened with SDL_ttf at each pixel size asked for.
#pragma once

#include <map>
#include <memory>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

/// Where the game font lives on Debian-like systems.
inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

/// Owns SDL_ttf faces of one file, one per integer pixel size, opened on first use. Holds a
/// TTF_Init reference for its lifetime, so fonts close before the library shuts down. Needs no
/// video subsystem. Not thread-safe: the game measures and draws on the main thread.
class TtfFontCache {
 public:
  /// Opens `path` at a probe size to check it; null (and one log line) when the file or
  /// SDL_ttf cannot be used.
  static std::shared_ptr<TtfFontCache> Open(const std::string& path = kDefaultFontPath);
  ~TtfFontCache();
  TtfFontCache(const TtfFontCache&) = delete;
  TtfFontCache& operator=(const TtfFontCache&) = delete;

  /// The face at `pixelSize` (clamped to 1..kMaxPixelSize); valid until the cache is destroyed.
  /// Null only if the file became unreadable since Open.
  TTF_Font* At(int pixelSize);
  const std::string& path() const { return path_; }

  /// Largest face opened; callers scale linearly above it.
  static constexpr int kMaxPixelSize = 256;

 private:
  explicit TtfFontCache(std::string path) : path_(std::move(path)) {}

  std::string path_;
  std::map<int, TTF_Font*> faces_;
  bool failed_ = false;
  bool initialised_ = false;
};

}  // namespace engine::sdl
