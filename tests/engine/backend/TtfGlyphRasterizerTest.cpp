// Colour glyphs of the icon font through SDL_ttf (skipped when fonts-noto-color-emoji is absent).
#include "engine/backend/sdl/TtfGlyphRasterizer.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/backend/sdl/FontServices.h"
#include "engine/backend/sdl/TtfFontCache.h"
#include "engine/core/Log.h"
#include "engine/render/GlyphIcons.h"

namespace engine::sdl {
namespace {

// Opens the icon font for each test and provides the pixel count that tells a colour glyph from a
// grey mask. A missing font skips the test, while one that is there but does not open fails it.
class SdlTtfGlyphRasterizerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kDefaultIconFontPath))
      GTEST_SKIP() << "icon font " << kDefaultIconFontPath << " is not installed (fonts-noto-color-emoji)";
    fonts_ = TtfFontCache::Open(kDefaultIconFontPath);
    ASSERT_NE(fonts_, nullptr) << "SDL_ttf could not open " << kDefaultIconFontPath;
  }
  /// Visible texels, and those of them that are not grey.
  static std::pair<int, int> Count(const Image& image) {
    int visible = 0, coloured = 0;
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
      // Texels under half alpha, such as soft edges, count neither as visible nor as coloured.
      if (image.pixels[i + 3] < 128) continue;
      ++visible;
      // Grey means three equal channels: (200, 200, 200) is only visible, while (200, 180, 40) is
      // coloured too.
      if (image.pixels[i] != image.pixels[i + 1] || image.pixels[i + 1] != image.pixels[i + 2]) ++coloured;
    }
    return {visible, coloured};
  }
  std::shared_ptr<TtfFontCache> fonts_;
};

TEST_F(SdlTtfGlyphRasterizerTest, GlyphsComeOutInColour) {
  TtfGlyphRasterizer glyphs(fonts_);
  // Coin, gem, droplet, high voltage, pick, house: the colours must survive, not just the shape.
  for (char32_t cp : {U'\U0001FA99', U'\U0001F48E', U'\U0001F4A7', U'\u26A1', U'\u26CF', U'\U0001F3E0'}) {
    SCOPED_TRACE(std::to_string(static_cast<unsigned>(cp)));
    const Image image = glyphs.RenderGlyph(cp);
    ASSERT_FALSE(image.empty());
    EXPECT_GE(image.height, 100) << "drawn at the font's 109 px bitmap size";
    const auto [visible, coloured] = Count(image);
    // For an image of 120 by 120, more than 14400 / 6 = 2400 texels must be visible, so a nearly
    // blank image fails.
    EXPECT_GT(visible, image.width * image.height / 6);
    EXPECT_GT(coloured, visible / 2) << "a colour glyph, not a grey coverage mask";
  }
  // The gold coin is mostly red and green with little blue.
  const Image coin = glyphs.RenderGlyph(U'\U0001FA99');
  // Row times width plus column gives the pixel, and times 4 its first byte. In an image of 100 by
  // 100 that is (50 * 100 + 50) * 4 = 20200.
  const std::size_t centre = (static_cast<std::size_t>(coin.height / 2) * coin.width + coin.width / 2) * 4;
  // The bytes are widened to int before 60 is added, so a high blue value cannot wrap round and
  // pass.
  EXPECT_GT(coin.pixels[centre], coin.pixels[centre + 2] + 60) << "red over blue in gold";
  EXPECT_TRUE(glyphs.RenderGlyph(U'\U000E0000').empty()) << "a code point the font lacks gives no image";
}

TEST_F(SdlTtfGlyphRasterizerTest, InstallingTheIconFontDrawsGlyphIcons) {
  // The current rasteriser is shared by the whole process, so it is kept here and put back at the
  // end of the test.
  auto previous = GlyphRasterizer::Current();
  {
    LogCapture capture;
    EXPECT_FALSE(InstallIconFont("/nonexistent/emoji.ttf"));
    // The message for a missing font has to name the package that provides it.
    EXPECT_TRUE(capture.Contains("fonts-noto-color-emoji"));
  }
  ASSERT_TRUE(InstallIconFont());
  // The name must be tied to its code point before Get is asked for the icon.
  GlyphIcons::Define("Test/Bomb", 0x1F4A3);
  auto bomb = GlyphIcons::Get("Test/Bomb");
  EXPECT_TRUE(GlyphIcons::HasGlyphPixels("Test/Bomb"));
  EXPECT_EQ(bomb->texture->width(), GlyphIcons::kSize);
  EXPECT_GT(Count(bomb->texture->image()).first, 1000);
  // The icon and the installed font are both reached through static calls, so both are undone here
  // and do not carry over into later tests.
  GlyphIcons::Reset();
  GlyphRasterizer::Install(previous);
}

}  // namespace
}  // namespace engine::sdl
