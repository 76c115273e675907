// Generated sprites: cache by name, sizes and borders, coverage, letter icons, font fallbacks.
#include "engine/render/SpriteGenerator.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/GraphicsDevice.h"

namespace engine {
namespace {

/// Renders any text as a solid 20×20 block, so tests can see where a letter went.
class BlockRasterizer final : public FontRasterizer {
 public:
  // Ignores text and size, so the pixels a letter removes don't depend on any real font.
  Image RenderText(std::string_view, float, Color color) override {
    ++calls;
    return Image(20, 20, color);
  }
  // Counts the calls so that a test can tell a cached icon from one drawn again.
  int calls = 0;
};

class RenderSpriteGeneratorTest : public ::testing::Test {
 protected:
  // A backend may have installed the real font for the whole test run: put it back afterwards.
  void SetUp() override {
    previous_ = FontRasterizer::Current();
    // The cache outlives a single test. Emptying it makes CachedCount start from zero and drops
    // icons made with another font.
    SpriteGenerator::ClearCache();
    FontRasterizer::Install(nullptr);
  }
  void TearDown() override {
    // Sprites lettered by the block rasteriser must not reach later tests.
    SpriteGenerator::ClearCache();
    FontRasterizer::Install(previous_);
  }
  // Shares ownership of the earlier rasteriser, so it stays alive while a test has another one
  // installed.
  std::shared_ptr<FontRasterizer> previous_;
  static float AlphaAt(const Sprite& s, int x, int y) { return s.texture->image().Get(x, y).a; }
};

TEST_F(RenderSpriteGeneratorTest, NamesGiveSizedSpritesOnceEach) {
  struct Case {
    const char* name;
    int width, height;
    float border;
  };
  // The suffix means different things: the 8 of "Panel/Rounded/8" gives a 32 pixel sprite with
  // border 12, the 30 of a circle is its width, and a bar takes width x height. A bar's border is
  // half its height, so 40 gives 20.
  const Case cases[] = {{"Panel/Rounded", 64, 64, 20}, {"Panel/Rounded/8", 32, 32, 12},
                        {"Panel/Outline", 64, 64, 20}, {"Shape/Square", 16, 16, 0},
                        {"Shape/Circle", 64, 64, 0},   {"Shape/Circle/30", 30, 30, 0},
                        {"Shape/Ring", 64, 64, 0},     {"Bar", 128, 32, 16},
                        {"Bar/200x40", 200, 40, 20},   {"Icon/Circle/A", 128, 128, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto sprite = SpriteGenerator::Get(c.name);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture->width(), c.width);
    EXPECT_EQ(sprite->texture->height(), c.height);
    EXPECT_EQ(sprite->rect, glm::vec4(0, 0, c.width, c.height));
    EXPECT_EQ(sprite->border, glm::vec4(c.border));
    // A hundred pixels make one unit: 64 pixels are 0.64.
    EXPECT_EQ(sprite->size(), glm::vec2(c.width, c.height) / 100.0f);
    EXPECT_EQ(SpriteGenerator::Get(c.name), sprite) << "a name always gives the same instance";
  }
  const int made = SpriteGenerator::CachedCount();
  // Ten names, ten entries: the repeated Get in the loop adds none.
  EXPECT_EQ(made, 10);
  // Spelling out the default size leads to the same cache entry, so the count stays at ten.
  EXPECT_EQ(SpriteGenerator::Get("Shape/Circle/64"), SpriteGenerator::Get("Shape/Circle")) << "an alias shares";
  EXPECT_EQ(SpriteGenerator::CachedCount(), made);
}

TEST_F(RenderSpriteGeneratorTest, ShapesCoverWhatTheyShould) {
  // The shared pointer returned by Get is gone after this line; the reference relies on the cache
  // keeping the sprite alive.
  const Sprite& circle = *SpriteGenerator::Get("Shape/Circle");
  EXPECT_FLOAT_EQ(AlphaAt(circle, 32, 32), 1.0f);
  EXPECT_FLOAT_EQ(AlphaAt(circle, 0, 0), 0.0f);
  // The middle of the left side, where the circle only just touches the image, so the pixel is
  // partly covered.
  const float edge = AlphaAt(circle, 0, 32);
  EXPECT_GT(edge, 0.0f) << "edges are anti-aliased, not cut";
  EXPECT_LT(edge, 1.0f);
  const Sprite& ring = *SpriteGenerator::Get("Shape/Ring");
  EXPECT_FLOAT_EQ(AlphaAt(ring, 32, 32), 0.0f) << "a ring is hollow";
  // Three pixels in from the left lies within the ring's band.
  EXPECT_FLOAT_EQ(AlphaAt(ring, 3, 32), 1.0f);
  const Sprite& panel = *SpriteGenerator::Get("Panel/Rounded");
  EXPECT_FLOAT_EQ(AlphaAt(panel, 0, 0), 0.0f) << "rounded corner";
  EXPECT_FLOAT_EQ(AlphaAt(panel, 32, 0), 1.0f) << "straight edge";
  EXPECT_FLOAT_EQ(AlphaAt(*SpriteGenerator::Get("Panel/Outline"), 32, 32), 0.0f);
  EXPECT_EQ(panel.texture->image().Get(32, 32), Color::White()) << "white, so renderers tint it";
}

TEST_F(RenderSpriteGeneratorTest, UnknownNamesLogOnceAndGiveTheSquare) {
  // Reported once per process: a fresh name each run keeps the test repeatable.
  static int run = 0;
  const std::string wobbly = "Panel/Wobbly" + std::to_string(++run);
  LogCapture capture;
  // An unknown name gives a usable sprite instead of null, so callers still have something to
  // draw.
  EXPECT_EQ(SpriteGenerator::Get(wobbly), SpriteGenerator::Get("Shape/Square"));
  EXPECT_EQ(SpriteGenerator::Get(wobbly), SpriteGenerator::Get("Shape/Square"));
  // A known shape with a size of 0 takes the same fallback as an unknown name.
  EXPECT_EQ(SpriteGenerator::Get("Shape/Circle/0"), SpriteGenerator::Get("Shape/Square")) << "sizes are range-checked";
  EXPECT_EQ(capture.Count("unknown sprite name '" + wobbly + "'"), 1);
}

TEST_F(RenderSpriteGeneratorTest, IconsCutTheirLetterOutOnceAFontIsThere) {
  auto icon = SpriteGenerator::Get("Icon/Circle/B");
  EXPECT_FLOAT_EQ(AlphaAt(*icon, 64, 64), 1.0f) << "no rasteriser: shape only";
  // Kept to prove that the texture is changed in place and marked as changed.
  const auto versionBefore = icon->texture->version();

  auto font = std::make_shared<BlockRasterizer>();
  FontRasterizer::Install(font);
  // Asking for the icon again after the install is what adds the letter, and holders of the old
  // pointer see it too.
  EXPECT_EQ(SpriteGenerator::Get("Icon/Circle/B"), icon) << "the same sprite gains its letter";
  EXPECT_GT(icon->texture->version(), versionBefore) << "the backend must see new pixels";
  EXPECT_FLOAT_EQ(AlphaAt(*icon, 64, 64), 0.0f) << "the letter is cut out of the centre";
  // Well above a 20 pixel block centred on 64, so the circle is still solid here.
  EXPECT_FLOAT_EQ(AlphaAt(*icon, 64, 20), 1.0f);
  SpriteGenerator::Get("Icon/Circle/B");
  EXPECT_EQ(font->calls, 1) << "drawn once, then cached";

  // First requested with a font present, so the letter is cut out straight away. The solid corner
  // below tells the square from a circle.
  auto square = SpriteGenerator::Get("Icon/Square/C");
  EXPECT_FLOAT_EQ(AlphaAt(*square, 64, 64), 0.0f);
  EXPECT_FLOAT_EQ(AlphaAt(*square, 0, 0), 1.0f);
}

TEST(RenderFontMetrics, FallbackApproximatesTheGameFontUntilInstalled) {
  // The metrics are process-wide, so the installed ones are held here and put back in the last
  // line.
  const std::shared_ptr<const FontMetrics> previous = FontMetrics::CurrentShared();
  FontMetrics::Install(nullptr);
  const FontMetrics& m = FontMetrics::Current();
  EXPECT_FLOAT_EQ(m.MeasureWidth("abcd", 10), 24.0f) << "0.6 em a character";
  // The string has five bytes but three characters: 3 * 0.6 * 10 = 18, where counting bytes would
  // give 30.
  EXPECT_FLOAT_EQ(m.MeasureWidth("\xC3\xA9t\xC3\xA9", 10), 18.0f) << "counts code points, not bytes";
  EXPECT_FLOAT_EQ(m.LineHeight(10), 11.7f);
  EXPECT_FLOAT_EQ(m.Ascent(10), 9.3f);

  // Returns constants unlike the fallback's, so a line height of 2 proves that this one is in use.
  class Fixed final : public FontMetrics {
   public:
    float MeasureWidth(std::string_view, float) const override { return 1; }
    float LineHeight(float) const override { return 2; }
    float Ascent(float) const override { return 3; }
  };
  FontMetrics::Install(std::make_shared<Fixed>());
  EXPECT_FLOAT_EQ(FontMetrics::Current().LineHeight(10), 2.0f);
  EXPECT_FLOAT_EQ(m.LineHeight(10), 11.7f) << "a reference taken before an Install stays valid";
  // Installing null brings the fallback back instead of leaving no metrics.
  FontMetrics::Install(nullptr);
  EXPECT_FLOAT_EQ(FontMetrics::Current().LineHeight(10), 11.7f);
  FontMetrics::Install(previous);
}

}  // namespace
}  // namespace engine
