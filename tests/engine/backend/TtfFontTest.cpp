// SDL_ttf metrics and rasteriser of the game font (skipped when the font file is absent).
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/backend/sdl/FontServices.h"
#include "engine/backend/sdl/TtfFontCache.h"
#include "engine/backend/sdl/TtfFontMetrics.h"
#include "engine/backend/sdl/TtfFontRasterizer.h"
#include "engine/core/Log.h"

namespace engine::sdl {
namespace {

// Opens the game font anew for each test and shares it between the metrics and the rasteriser
// built on it. A missing file skips the test, while a file that exists but cannot be opened fails
// it. In both cases the test body does not run, so the bodies may use fonts_ without a null check.
class SdlTtfFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kDefaultFontPath)) GTEST_SKIP() << "font " << kDefaultFontPath << " is not installed";
    fonts_ = TtfFontCache::Open();
    ASSERT_NE(fonts_, nullptr) << "SDL_ttf could not open " << kDefaultFontPath;
  }
  std::shared_ptr<TtfFontCache> fonts_;
};

TEST_F(SdlTtfFontTest, MetricsGrowWithTextAndSize) {
  TtfFontMetrics m(fonts_);
  EXPECT_EQ(m.MeasureWidth("", 32), 0);
  EXPECT_GT(m.MeasureWidth("i", 32), 0);
  EXPECT_GT(m.MeasureWidth("Wide text", 32), m.MeasureWidth("Wide", 32));
  EXPECT_GT(m.MeasureWidth("WWW", 32), m.MeasureWidth("iii", 32)) << "a proportional font";
  EXPECT_GT(m.MeasureWidth("Town", 48), m.MeasureWidth("Town", 32));
  // Fractional sizes scale smoothly instead of jumping at each rounded size.
  EXPECT_LT(m.MeasureWidth("Town", 32.2f), m.MeasureWidth("Town", 32.4f));
  // The limits are relative to the size, so one set serves small and huge text. At 400 the line
  // height must lie between 400 and 560, and the ascent between 280 and the line height.
  for (float size : {8.0f, 32.0f, 100.0f, 400.0f}) {
    SCOPED_TRACE("size " + std::to_string(size));
    EXPECT_GT(m.LineHeight(size), size);
    EXPECT_LT(m.LineHeight(size), 1.4f * size);
    EXPECT_GT(m.Ascent(size), 0.7f * size);
    EXPECT_LT(m.Ascent(size), m.LineHeight(size));
  }
  // Close to the approximation layout used before the font loaded (0.6 em per character).
  const std::string sample = "The quick brown fox jumps over the lazy dog";
  // The sample has 43 characters, so the estimate is 0.6 * 40 * 43 = 1032, and a quarter either
  // way allows 774 to 1290.
  const float approx = 0.6f * 40 * static_cast<float>(sample.size());
  EXPECT_NEAR(m.MeasureWidth(sample, 40), approx, 0.25f * approx);
}

TEST_F(SdlTtfFontTest, MetricsOfUnusableSizesAreZero) {
  TtfFontMetrics m(fonts_);
  // NaN and infinity need cases of their own: every ordered comparison with NaN is false, so a
  // test for `size <= 0` lets it through, and infinity counts as a positive size.
  for (float size : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE("size " + std::to_string(size));
    EXPECT_EQ(m.MeasureWidth("abc", size), 0);
    EXPECT_EQ(m.LineHeight(size), 0);
    EXPECT_EQ(m.Ascent(size), 0);
  }
}

TEST_F(SdlTtfFontTest, RasterisedLineMatchesTheMetrics) {
  TtfFontMetrics m(fonts_);
  TtfFontRasterizer r(fonts_);
  const Image image = r.Rasterize("Harvest 12", 30);
  ASSERT_FALSE(image.empty());
  // An image has whole pixels while the metrics can be fractional, so a few pixels of difference
  // are allowed.
  EXPECT_NEAR(image.width, m.MeasureWidth("Harvest 12", 30), 3.0f);
  EXPECT_NEAR(image.height, m.LineHeight(30), 3.0f);
  int covered = 0;
  bool allWhite = true;
  // Four bytes make a pixel, with alpha last. Every pixel is tested for white, including those
  // that are fully transparent.
  for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
    covered += image.pixels[i + 3] > 128;
    allWhite = allWhite && image.pixels[i] == 255 && image.pixels[i + 1] == 255 && image.pixels[i + 2] == 255;
  }
  EXPECT_GT(covered, 50) << "glyph coverage should be in alpha";
  EXPECT_TRUE(allWhite) << "RGB stays white so a tint multiplies cleanly";
  EXPECT_TRUE(r.Rasterize("", 30).empty());
  EXPECT_TRUE(r.Rasterize("x", 0).empty());

  const Image tinted = r.RenderText("Harvest 12", 30, Color(1, 0, 0, 0.5f));
  // The loop below reads both images with one index, so their sizes must match before it starts.
  ASSERT_EQ(tinted.width, image.width);
  ASSERT_EQ(tinted.height, image.height);
  for (std::size_t i = 0; i < tinted.pixels.size(); i += 4) {
    ASSERT_EQ(tinted.pixels[i + 1], 0) << "green of a red tint";
    // Half alpha halves the coverage, so 200 becomes 100. One step of slack leaves room for
    // rounding.
    ASSERT_NEAR(tinted.pixels[i + 3], image.pixels[i + 3] / 2.0, 1.0) << "tint alpha scales coverage";
  }
}

TEST_F(SdlTtfFontTest, InstallReplacesTheApproximationAndMissingFontsKeepIt) {
  // Read before any install, so that the failed install below can be shown to leave the current
  // metrics alone.
  const float approxLine = FontMetrics::Current().LineHeight(100);
  {
    LogCapture capture;
    EXPECT_FALSE(InstallFontServices("/nonexistent/font.ttf"));
    EXPECT_TRUE(capture.Contains("'/nonexistent/font.ttf' not found"));
    EXPECT_EQ(FontMetrics::Current().LineHeight(100), approxLine);
  }
  ASSERT_TRUE(InstallFontServices());
  TtfFontMetrics direct(fonts_);
  // The comparison is exact: the installed metrics must give the same answer as metrics built
  // straight on the fixture's font.
  EXPECT_EQ(FontMetrics::Current().MeasureWidth("Mill", 24), direct.MeasureWidth("Mill", 24));
  ASSERT_NE(FontRasterizer::Current(), nullptr);
  EXPECT_FALSE(FontRasterizer::Current()->RenderText("A", 20, Color::Black()).empty());
  // Other suites of this executable lay out with the approximation.
  FontMetrics::Install(nullptr);
  FontRasterizer::Install(nullptr);
}

}  // namespace
}  // namespace engine::sdl
