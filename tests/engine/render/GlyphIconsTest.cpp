// Glyph icons: definitions, the headless form, late rasterisers, the letter fallback, the fitting.
#include "engine/render/GlyphIcons.h"

#include <gtest/gtest.h>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/SpriteGenerator.h"

namespace engine {
namespace {

/// Draws every glyph as a 60×40 block of one colour (red for even code points, blue for odd),
/// offset inside a 136×128 canvas like the real font's images; a code point of 0xDEAD is "missing".
class FakeGlyphs final : public GlyphRasterizer {
 public:
  Image RenderGlyph(char32_t codepoint) override {
    // Counted before the check for a missing glyph, so a failed render counts too. Tests use this
    // to show that neither outcome is rendered again.
    ++calls;
    if (codepoint == 0xDEAD) return {};
    Image image(136, 128);
    const Color c = codepoint % 2 == 0 ? Color(1, 0, 0, 1) : Color(0, 0, 1, 1);
    for (int y = 10; y < 50; ++y)
      for (int x = 20; x < 80; ++x) image.Set(x, y, c);
    return image;
  }
  int calls = 0;
};

// Gives a solid 20 by 20 block in the requested colour whatever the text or size, so a letter tile
// has visible pixels without a real font.
class BlockText final : public FontRasterizer {
 public:
  Image RenderText(std::string_view, float, Color color) override { return Image(20, 20, color); }
};

// Every test starts with no rasteriser of either kind, no defined icons and no cached sprites, and
// installs just what it needs.
class RenderGlyphIconsTest : public ::testing::Test {
 protected:
  // The window's run may have installed real fonts: put them back afterwards.
  void SetUp() override {
    previousGlyphs_ = GlyphRasterizer::Current();
    previousText_ = FontRasterizer::Current();
    GlyphRasterizer::Install(nullptr);
    FontRasterizer::Install(nullptr);
    // Definitions and sprites outlive a test. Without the reset, icons from an earlier one would
    // turn up in DefinedNames.
    GlyphIcons::Reset();
    SpriteGenerator::ClearCache();
  }
  void TearDown() override {
    // Icons drawn with the fakes go before the earlier rasterisers come back, so none of them
    // stays in use afterwards.
    GlyphIcons::Reset();
    SpriteGenerator::ClearCache();
    GlyphRasterizer::Install(previousGlyphs_);
    FontRasterizer::Install(previousText_);
  }
  // A pixel takes four values with alpha last, so the scan starts at index 3 and steps by 4. An
  // empty image has nothing to scan and counts as not visible.
  static bool AnyVisible(const Image& image) {
    for (std::size_t i = 3; i < image.pixels.size(); i += 4)
      if (image.pixels[i] != 0) return true;
    return false;
  }
  // Shared ownership keeps the earlier rasterisers alive while they are not installed.
  std::shared_ptr<GlyphRasterizer> previousGlyphs_;
  std::shared_ptr<FontRasterizer> previousText_;
};

TEST_F(RenderGlyphIconsTest, HeadlessIconsHaveTheirNameAndSizeWithoutPixels) {
  GlyphIcons::Define("Icons/Coin", 0x1FA99);
  auto coin = GlyphIcons::Get("Icons/Coin");
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->name, "Icons/Coin");
  EXPECT_EQ(coin->rect, glm::vec4(0, 0, GlyphIcons::kSize, GlyphIcons::kSize));
  EXPECT_EQ(coin->size(), glm::vec2(1.28f));
  ASSERT_NE(coin->texture, nullptr);
  EXPECT_TRUE(coin->texture->image().empty()) << "headless icons carry no pixels";
  EXPECT_FALSE(GlyphIcons::HasGlyphPixels("Icons/Coin"));
  EXPECT_EQ(GlyphIcons::Get("Icons/Coin"), coin) << "one instance per name";
  EXPECT_EQ(SpriteGenerator::Get("Icons/Coin"), coin) << "the sprite generator resolves defined icons";
  EXPECT_EQ(GlyphIcons::Get("Icons/Nothing"), nullptr);
  EXPECT_EQ(GlyphIcons::CodepointOf("Icons/Coin"), U'\U0001FA99');
  EXPECT_EQ(GlyphIcons::DefinedNames(), std::vector<std::string>{"Icons/Coin"});
}

TEST_F(RenderGlyphIconsTest, AnIconMadeBeforeTheRasteriserGainsItsGlyphInPlace) {
  GlyphIcons::Define("Icons/Gem", 0x1F48E);
  auto early = GlyphIcons::Get("Icons/Gem");
  // Copied out now, because the early and late sprites are the same object and its texture would
  // already show the newer number when compared.
  const auto version = early->texture->version();
  auto glyphs = std::make_shared<FakeGlyphs>();
  GlyphRasterizer::Install(glyphs);
  auto late = GlyphIcons::Get("Icons/Gem");
  EXPECT_EQ(late, early) << "the sprite handed out earlier shows the glyph too";
  EXPECT_GT(late->texture->version(), version) << "the backend must upload the new pixels";
  EXPECT_TRUE(GlyphIcons::HasGlyphPixels("Icons/Gem"));
  EXPECT_EQ(late->texture->width(), GlyphIcons::kSize);
  EXPECT_EQ(late->texture->filter(), TextureFilter::Mipmapped) << "icons are drawn well below their size";
  // The code point 0x1F48E is even, so the fake draws it red, and the middle of the square lies
  // inside the centred block.
  EXPECT_EQ(late->texture->image().Get(64, 64), Color(1, 0, 0, 1)) << "drawn untinted, in the glyph's colour";
  GlyphIcons::Get("Icons/Gem");
  EXPECT_EQ(glyphs->calls, 1) << "each icon is rendered once";
}

TEST_F(RenderGlyphIconsTest, RedefiningAnIconRedrawsTheSameSprite) {
  GlyphRasterizer::Install(std::make_shared<FakeGlyphs>());
  GlyphIcons::Define("Icons/Thing", 0x100);  // even: red
  auto sprite = GlyphIcons::Get("Icons/Thing");
  EXPECT_EQ(sprite->texture->image().Get(64, 64), Color(1, 0, 0, 1));
  // The sprite has already been drawn by now, so its old pixels must be replaced while the pointer
  // callers hold stays the same.
  GlyphIcons::Define("Icons/Thing", 0x101);  // odd: blue
  // The pixels are read only after this Get, so it does not matter whether Define or Get does the
  // redrawing.
  EXPECT_EQ(GlyphIcons::Get("Icons/Thing"), sprite);
  EXPECT_EQ(sprite->texture->image().Get(64, 64), Color(0, 0, 1, 1));
}

TEST_F(RenderGlyphIconsTest, AGreyedIconIsTheSameGlyphWithoutColour) {
  GlyphRasterizer::Install(std::make_shared<FakeGlyphs>());
  GlyphIcons::Define("Icons/Badge", 0x100);
  // The same code point under a second name: the style belongs to the definition, and the coloured
  // icon must stay as it is.
  GlyphIcons::Define("Icons/Badge/Grey", 0x100, GlyphIcons::Style::Greyed);
  const Color colour = GlyphIcons::Get("Icons/Badge")->texture->image().Get(64, 64);
  const Color grey = GlyphIcons::Get("Icons/Badge/Grey")->texture->image().Get(64, 64);
  EXPECT_EQ(colour, Color(1, 0, 0, 1));
  EXPECT_EQ(grey.a, 1.0f) << "same shape";
  EXPECT_EQ(grey.r, grey.g);
  EXPECT_EQ(grey.g, grey.b);
  // With the usual weight of 0.299 for red, a plain conversion would give just under 0.3, so a
  // higher value shows the lightening.
  EXPECT_GT(grey.r, 0.3f) << "lightened so it still reads on a dark bar";
}

TEST_F(RenderGlyphIconsTest, AMissingGlyphOrFontShowsTheLetterTileOnce) {
  // Only the text font is present at first, so the icon has to fall back to its letter.
  FontRasterizer::Install(std::make_shared<BlockText>());
  GlyphIcons::Define("Icons/Drill", 0x1F529);
  auto noIconFont = GlyphIcons::Get("Icons/Drill");
  EXPECT_TRUE(AnyVisible(noIconFont->texture->image())) << "never a blank or white square in the window";
  // This tells a real glyph from the fallback, which has visible pixels as well.
  EXPECT_FALSE(GlyphIcons::HasGlyphPixels("Icons/Drill"));

  auto glyphs = std::make_shared<FakeGlyphs>();
  GlyphRasterizer::Install(glyphs);
  GlyphIcons::Define("Icons/Missing", 0xDEAD);
  auto missing = GlyphIcons::Get("Icons/Missing");
  EXPECT_TRUE(AnyVisible(missing->texture->image()));
  EXPECT_FALSE(GlyphIcons::HasGlyphPixels("Icons/Missing"));
  GlyphIcons::Get("Icons/Missing");
  // A count of 1 also shows that installing the rasteriser did not redraw Drill by itself; that
  // waits for the Get below.
  EXPECT_EQ(glyphs->calls, 1) << "a glyph the font lacks is not drawn again on every Get";
  GlyphIcons::Get("Icons/Drill");
  EXPECT_TRUE(GlyphIcons::HasGlyphPixels("Icons/Drill")) << "the letter tile gives way to the glyph";
}

TEST_F(RenderGlyphIconsTest, FitToSquareCentresScalesDownAndBleedsColour) {
  // A 60×40 red block at (20, 10) in a 136×128 image: centred unscaled in 128.
  Image source(136, 128);
  for (int y = 10; y < 50; ++y)
    for (int x = 20; x < 80; ++x) source.Set(x, y, Color(1, 0, 0, 1));
  // A margin of 4 on each side leaves 120 of the 128 pixels. The visible block of 60 by 40 fits
  // into that and keeps its size; the clear canvas around it does not count.
  Image fitted = GlyphIcons::FitToSquare(source, 128, 4);
  ASSERT_EQ(fitted.width, 128);
  ASSERT_EQ(fitted.height, 128);
  EXPECT_EQ(fitted.Get(34, 44).a, 1.0f) << "block starts at (128-60)/2, (128-40)/2";
  EXPECT_EQ(fitted.Get(33, 44).a, 0.0f);
  // The last pixel inside the block: 34 + 60 - 1 = 93 across and 44 + 40 - 1 = 83 down.
  EXPECT_EQ(fitted.Get(93, 83).a, 1.0f);
  EXPECT_EQ(fitted.Get(94, 83).a, 0.0f);
  const Color bled = fitted.Get(0, 0);
  EXPECT_EQ(bled.a, 0.0f);
  EXPECT_EQ(bled.r, 1.0f) << "clear texels carry the icon's colour, so filtering keeps edges clean";

  // A full 136×128 picture is scaled down to fit 120 px, keeping its aspect.
  Image wide(136, 128, Color(0, 1, 0, 1));
  // The scale is 120 / 136, about 0.882, so the height of 128 becomes 112.9, rounded to 113. The
  // free rows, 128 - 113 = 15, split into 7 above and 8 below.
  Image small = GlyphIcons::FitToSquare(wide, 128, 4);
  EXPECT_EQ(small.Get(64, 64), Color(0, 1, 0, 1));
  EXPECT_EQ(small.Get(4, 64).a, 1.0f) << "width 136 → 120";
  EXPECT_EQ(small.Get(3, 64).a, 0.0f);
  EXPECT_EQ(small.Get(64, 6).a, 0.0f) << "height 128 → 113, centred: rows 7 to 119";
  EXPECT_EQ(small.Get(64, 7).a, 1.0f);
  EXPECT_EQ(small.Get(64, 119).a, 1.0f);
  EXPECT_EQ(small.Get(64, 120).a, 0.0f);

  // Neither an image without pixels nor a fully clear one has a visible block to measure, and both
  // must give a clear result.
  EXPECT_FALSE(AnyVisible(GlyphIcons::FitToSquare(Image(), 128, 4)));
  EXPECT_FALSE(AnyVisible(GlyphIcons::FitToSquare(Image(10, 10), 128, 4)));
}

}  // namespace
}  // namespace engine
