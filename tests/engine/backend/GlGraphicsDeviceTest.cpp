// The OpenGL device in a hidden window: pixels read back after drawing known draw lists.
// Needs a display: run under `xvfb-run -a`; without one every test here is skipped.
#include "engine/backend/sdl/GlGraphicsDevice.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/backend/sdl/TtfFontCache.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"

#include "tests/engine/EngineTestFixture.h"

namespace engine::sdl {
namespace {

// Side of the window, the viewport and the projection alike. The coordinates in the tests are
// literals chosen for 64, so changing this means reworking them.
constexpr int kSize = 64;
constexpr const char* kNoDisplay = "no display (DISPLAY/WAYLAND_DISPLAY unset): run these under xvfb-run -a";

// Pixel-space pass: one unit is one pixel, origin at the bottom-left.
RenderPass PixelPass(Color clear = Color::Black()) {
  RenderPass pass;
  pass.name = "test";
  // The depth range runs from -10 to 10 so that geometry at z = 0 lies well inside it and is not
  // clipped.
  pass.projection = glm::ortho(0.0f, float(kSize), 0.0f, float(kSize), -10.0f, 10.0f);
  pass.viewport = {0, 0, kSize, kSize};
  pass.clearColor = true;
  pass.clear = clear;
  return pass;
}

// Rectangle from (x0, y0) to (x1, y1) in pixels; uv v = 0 along the top edge, as image rows run.
TriangleCommand Quad(float x0, float y0, float x1, float y1, Color color,
                     std::shared_ptr<const Texture> texture = nullptr) {
  TriangleCommand q;
  q.texture = std::move(texture);
  // Without a depth test, quads at the same z cover each other in the order they were added.
  q.state.depthTest = false;
  // Corners run anticlockwise from the bottom left. v is 1 on the bottom edge and 0 on the top, so
  // the first image row lands at the top.
  q.vertices = {{{x0, y0, 0}, {0, 1}, color},
                {{x1, y0, 0}, {1, 1}, color},
                {{x1, y1, 0}, {1, 0}, color},
                {{x0, y1, 0}, {0, 0}, color}};
  // Two triangles that share the diagonal from corner 0 to corner 2.
  q.indices = {0, 1, 2, 0, 2, 3};
  return q;
}

// A square of side 2 around the origin. The normal is passed in and not derived from the corners,
// so a test can change the lighting without turning the geometry. Each call makes a new mesh,
// which the device must upload separately.
std::shared_ptr<Mesh> Square(glm::vec3 normal) {
  auto m = std::make_shared<Mesh>();
  m->name = "square";
  m->positions = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
  m->normals.assign(4, normal);
  m->uvs = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  m->indices = {0, 1, 2, 0, 2, 3};
  return m;
}

// Pixel at (x, y) with y from the top, as images store rows.
::testing::AssertionResult PixelNear(const Image& image, int x, int y, Color want, float tolerance = 0.02f) {
  // Alpha is not compared. The default tolerance of 0.02 is about five steps of an 8-bit channel,
  // enough for rounding in blending and lighting.
  const Color got = image.Get(x, y);
  if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
      std::abs(got.b - want.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << " from the top) is (" << got.r << ", " << got.g
                                       << ", " << got.b << "), expected (" << want.r << ", " << want.g << ", " << want.b
                                       << ")";
}

class SdlGlDeviceTest : public ::testing::Test {
 protected:
  // SetUp asks this which kind of context to open; the parameterized fixture overrides it to run
  // the same tests on both.
  virtual GlContextChoice Context() const { return GlContextChoice::Auto; }

  void SetUp() override {
    // Skipping in SetUp also skips the test body, but TearDown still runs, so it has to cope with
    // a window that was never opened.
    if (!SdlWindow::DisplayAvailable()) GTEST_SKIP() << kNoDisplay;
    SdlWindow::Settings s;
    s.width = s.height = kSize;
    s.hidden = true;
    s.vsync = false;
    s.context = Context();
    std::string error;
    window_ = SdlWindow::Open(s, error);
    ASSERT_NE(window_, nullptr) << "window did not open: " << error;
    // Auto may settle on either flavour, so the check applies only when a test asked for a certain
    // one.
    if (Context() != GlContextChoice::Auto) {
      ASSERT_EQ(window_->device()->isGles(), Context() == GlContextChoice::Es) << window_->device()->glVersion();
    }
    // The tests address pixels directly, so a scaled drawable would put their sample points in the
    // wrong place.
    ASSERT_EQ(window_->drawableSize(), glm::ivec2(kSize, kSize)) << "hidden test window should not be scaled";
    device_ = window_->device().get();
  }
  void TearDown() override {
    // The window goes first; the screen size that opening it had set is static and must not leak
    // into the next test.
    window_.reset();
    Screen::Reset();
  }

  // Takes the pass by value, so a test can move its pass in or keep it and draw it again. The copy
  // shares textures and meshes with the original, which is what lets the upload counts of two
  // draws be compared.
  Image Draw(RenderPass pass) {
    DrawList list;
    list.screenWidth = list.screenHeight = kSize;
    list.passes.push_back(std::move(pass));
    device_->Render(list);
    Image image;
    EXPECT_TRUE(device_->ReadPixels(image));
    EXPECT_EQ(image.width, kSize);
    EXPECT_EQ(image.height, kSize);
    return image;
  }

  std::unique_ptr<SdlWindow> window_;
  // Borrowed from window_ and valid only until TearDown resets it.
  GlGraphicsDevice* device_ = nullptr;
};

// Every drawing behaviour holds on both flavours: the desktop's core profile and the phones'
// OpenGL ES 3.0.
class SdlGlDeviceOnEachContext : public SdlGlDeviceTest, public ::testing::WithParamInterface<GlContextChoice> {
 protected:
  GlContextChoice Context() const override { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Contexts, SdlGlDeviceOnEachContext,
                         ::testing::Values(GlContextChoice::Core, GlContextChoice::Es),
                         [](const ::testing::TestParamInfo<GlContextChoice>& info) {
                           return std::string(GlContextChoiceName(info.param));
                         });

TEST_P(SdlGlDeviceOnEachContext, ColouredQuadFillsTheCentre) {
  EXPECT_EQ(Screen::width(), kSize) << "opening the window sets the screen size";
  Image before;
  // Must come before the first Draw, since after a frame there would be something to read.
  EXPECT_FALSE(device_->ReadPixels(before)) << "nothing to read before the first frame";

  RenderPass pass = PixelPass(Color::Blue());
  // The quad covers pixels 16 to 48 both ways, so the sample at (32, 32) is well inside and the
  // one at (4, 4) well outside.
  pass.commands.emplace_back(Quad(16, 16, 48, 48, Color(1, 0.5f, 0, 1)));
  const Image image = Draw(std::move(pass));
  EXPECT_TRUE(PixelNear(image, 32, 32, Color(1, 0.5f, 0)));
  EXPECT_TRUE(PixelNear(image, 4, 4, Color::Blue())) << "outside the quad is the clear colour";
  // Compared exactly, because PixelNear leaves alpha out.
  EXPECT_EQ(image.Get(32, 32).a, 1.0f) << "read-back is opaque";
}

TEST_P(SdlGlDeviceOnEachContext, RowsReadTopDownAndTexturesKeepImageOrientation) {
  // A quad on the top half only: read back, it must be in the first rows of the image.
  RenderPass pass = PixelPass();
  Image art(2, 2, Color::Green());
  art.Set(0, 0, Color::Red());  // top-left texel
  // Pass space counts y from the bottom, so 32 to 64 is the top half. Each texel covers 32 by 16
  // pixels: (8, 8) falls in the red one and (56, 8) in its green neighbour. Point filtering keeps
  // the two colours from mixing at the sample points.
  pass.commands.emplace_back(
      Quad(0, 32, 64, 64, Color::White(), std::make_shared<Texture>("art", art, TextureFilter::Point)));
  const Image image = Draw(std::move(pass));
  EXPECT_TRUE(PixelNear(image, 8, 8, Color::Red())) << "image row 0 should land at the top of the quad";
  EXPECT_TRUE(PixelNear(image, 56, 8, Color::Green()));
  EXPECT_TRUE(PixelNear(image, 8, 56, Color::Black())) << "bottom half stays clear";
}

TEST_P(SdlGlDeviceOnEachContext, ChangedTexturesUploadAgain) {
  auto texture = std::make_shared<Texture>("swatch", Image(1, 1, Color::Red()));
  RenderPass pass = PixelPass();
  pass.commands.emplace_back(Quad(0, 0, 64, 64, Color::White(), texture));
  EXPECT_TRUE(PixelNear(Draw(pass), 32, 32, Color::Red()));
  EXPECT_EQ(device_->lastFrameStats().textureUploads, 1);
  EXPECT_TRUE(PixelNear(Draw(pass), 32, 32, Color::Red()));
  EXPECT_EQ(device_->lastFrameStats().textureUploads, 0) << "an unchanged texture is not uploaded again";
  // Replacing the image changes the texture's version, and the device uploads when that differs
  // from the version it last recorded. The final check confirms that it caught up.
  texture->SetImage(Image(1, 1, Color::Blue()));
  EXPECT_TRUE(PixelNear(Draw(pass), 32, 32, Color::Blue()));
  EXPECT_EQ(texture->backendVersion, texture->version());
}

TEST_P(SdlGlDeviceOnEachContext, ScissorAndStencilLimitDrawing) {
  struct Case {
    const char* name;
    StencilMode content;
    bool scissor;
    Color left, right;  // expected at the centre of each half
  };
  const Case cases[] = {
      {"inside the mask", StencilMode::InsideMask, false, Color::Red(), Color::Black()},
      {"outside the mask", StencilMode::OutsideMask, false, Color::Black(), Color::Red()},
      {"scissor on the right half", StencilMode::None, true, Color::Black(), Color::Red()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RenderPass pass = PixelPass();
    // Covers the left half and writes only the stencil. It is green so that any colour it did
    // write would show up where a case expects black.
    TriangleCommand mask = Quad(0, 0, 32, 64, Color::Green());  // never visible
    mask.state.stencil = StencilMode::WriteMask;
    mask.state.stencilRef = 3;
    pass.commands.emplace_back(mask);
    TriangleCommand content = Quad(0, 0, 64, 64, Color::Red());
    content.state.stencil = c.content;
    // Content is compared with the value the mask wrote, so both commands must use the same
    // reference.
    content.state.stencilRef = 3;
    // The box is x, y, width and height, here the right half. This case uses no stencil mode, so
    // the mask does not limit it and the scissor alone cuts the content.
    if (c.scissor) content.state.scissor = glm::ivec4(32, 0, 32, 64);
    pass.commands.emplace_back(content);
    const Image image = Draw(std::move(pass));
    EXPECT_TRUE(PixelNear(image, 16, 32, c.left));
    EXPECT_TRUE(PixelNear(image, 48, 32, c.right));
  }
}

TEST_P(SdlGlDeviceOnEachContext, BlendModesMixWithWhatIsBelow) {
  RenderPass pass = PixelPass(Color(0.2f, 0.2f, 0.2f, 1));
  // Over a grey of 0.2, half-transparent white gives 1 * 0.5 + 0.2 * 0.5 = 0.6. The additive quad
  // adds its red instead: 0.2 + 0.5 = 0.7, with green and blue left at 0.2.
  TriangleCommand alpha = Quad(0, 0, 32, 64, Color(1, 1, 1, 0.5f));
  TriangleCommand additive = Quad(32, 0, 64, 64, Color(0.5f, 0, 0, 1));
  additive.state.blend = BlendMode::Additive;
  pass.commands.emplace_back(alpha);
  pass.commands.emplace_back(additive);
  const Image image = Draw(std::move(pass));
  EXPECT_TRUE(PixelNear(image, 16, 32, Color(0.6f, 0.6f, 0.6f)));
  EXPECT_TRUE(PixelNear(image, 48, 32, Color(0.7f, 0.2f, 0.2f)));
}

TEST_P(SdlGlDeviceOnEachContext, MeshesAreLitFromTheLightDirection) {
  // Three squares facing the camera (-z): towards the light, away from it, and unlit.
  RenderPass pass = PixelPass();
  // The direction is the way the light travels, not the way towards it, so a face is fully lit
  // when its normal points the opposite way.
  pass.lightDirection = {0, 0, 1};  // shines along +z, onto faces whose normal is -z
  pass.ambient = Color(0.25f, 0.25f, 0.25f, 1);
  const Color base(0.8f, 0.4f, 1.0f, 1);
  auto add = [&](float x, glm::vec3 normal, bool lit) {
    MeshCommand m;
    m.mesh = Square(normal);
    // Scaling by 8 makes the square 16 pixels wide. Centred at x = 12, 32 and 52 they span 4 to
    // 20, 24 to 40 and 44 to 60, so they never overlap.
    m.model = glm::scale(glm::translate(glm::mat4(1), {x, 32, 0}), {8, 8, 1});
    m.color = base;
    m.lit = lit;
    pass.commands.emplace_back(m);
  };
  add(12, {0, 0, -1}, true);
  add(32, {0, 0, 1}, true);
  add(52, {0, 0, 1}, false);
  const Image image = Draw(std::move(pass));
  EXPECT_TRUE(PixelNear(image, 12, 32, base)) << "a face turned to the light shows its full colour";
  // Only the ambient part is left: (0.8, 0.4, 1.0) * 0.25 = (0.2, 0.1, 0.25).
  EXPECT_TRUE(PixelNear(image, 32, 32, base * 0.25f)) << "a face turned away shows colour × ambient";
  EXPECT_TRUE(PixelNear(image, 52, 32, base)) << "unlit ignores the light";
  // One upload for each call of Square; the meshes look alike but are separate objects.
  EXPECT_EQ(device_->lastFrameStats().meshUploads, 3);
}

TEST_P(SdlGlDeviceOnEachContext, TextDrawsInsideItsLineBox) {
  if (!std::filesystem::exists(kDefaultFontPath)) GTEST_SKIP() << "font " << kDefaultFontPath << " is not installed";
  // Run space has y growing downwards from the top-left of the screen.
  TextCommand text;
  text.state.depthTest = false;
  // Flips y and then moves up by the screen height: a run at y = 4 lands at 64 - 4 = 60 in pass
  // space, four pixels below the top edge.
  text.model = glm::scale(glm::translate(glm::mat4(1), {0, float(kSize), 0}), {1, -1, 1});
  TextRun run;
  run.utf8 = "HH";
  run.origin = {4, 4};
  run.fontSize = 20;
  run.color = Color::White();
  text.runs.push_back(run);
  RenderPass pass = PixelPass();
  pass.commands.emplace_back(text);
  const Image image = Draw(pass);
  int litInside = 0, litOutside = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Half brightness as the limit leaves out faint pixels on the smoothed edges of the glyphs.
      const bool lit = image.Get(x, y).r > 0.5f;
      // The box starts at the run's origin (4, 4) and leaves some room around two letters of size
      // 20. Text that grew upwards would leave it at the top.
      const bool inside = x >= 4 && x < 40 && y >= 4 && y < 30;
      (inside ? litInside : litOutside) += lit;
    }
  EXPECT_GT(litInside, 40) << "glyph pixels in the run's box";
  EXPECT_EQ(litOutside, 0) << "nothing drawn outside the run's box (y should grow downwards)";
  EXPECT_EQ(device_->lastFrameStats().textUploads, 1);
  Draw(pass);
  EXPECT_EQ(device_->lastFrameStats().textUploads, 0) << "the same run reuses its cached texture";
}

TEST_F(SdlGlDeviceTest, ShutDownDeviceIgnoresFrames) {
  // The device object outlives its shutdown because the window still holds it. Frames sent to it
  // afterwards are dropped, and reading pixels reports failure.
  device_->Shutdown();
  DrawList list;
  device_->Render(list);
  Image image;
  EXPECT_FALSE(device_->ReadPixels(image));
}

class SdlBackendTest : public engine::testing::EngineTest {};

TEST_F(SdlBackendTest, RunsForSecondsAndWritesAScreenshot) {
  if (!SdlWindow::DisplayAvailable()) GTEST_SKIP() << kNoDisplay;
  // The process id keeps test processes that run at the same time from writing to the same file.
  const auto path = std::filesystem::temp_directory_path() / ("tovren_shot_" + std::to_string(::getpid()) + ".png");
  SdlBackend::Settings s;
  s.window.width = 90;
  s.window.height = 160;
  s.window.hidden = true;
  s.seconds = 0.25;
  s.screenshot = path.string();
  s.maxFramesPerSecond = 0;
  int devices = 0, nulls = 0;
  // Run calls this twice: once with the new device, and once with null to tell the holder to let
  // go of it. The counters check that each happens exactly once.
  s.onDevice = [&](std::shared_ptr<GraphicsDevice> d) { (d ? devices : nulls) += 1; };
  const SdlBackend::Result r = SdlBackend::Run(s);
  ASSERT_EQ(r.status, SdlBackend::Status::Finished) << r.message;
  // The tiny margin allows for rounding in the floating-point time.
  EXPECT_GE(r.seconds, 0.25 - 1e-9);
  EXPECT_GT(r.frames, 0);
  EXPECT_EQ(devices, 1);
  EXPECT_EQ(nulls, 1);
  std::ifstream in(path, std::ios::binary);
  // Filled with zeros, so a missing or short file fails the comparison below instead of reading
  // leftover memory.
  char signature[8] = {};
  in.read(signature, 8);
  // A PNG file begins with one non-text byte followed by these three letters, hence the offset of
  // 1.
  EXPECT_EQ(std::string(signature + 1, 3), "PNG") << "screenshot file " << path;
  std::filesystem::remove(path);
  // The window that Run opened set the static screen size, and this fixture has no TearDown of its
  // own to clear it.
  Screen::Reset();
}

TEST_F(SdlBackendTest, WithoutADisplayRunFailsCleanly) {
  // Hide every way SDL could find a display, then put them back.
  const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
  std::string saved[3];
  bool had[3];
  for (int i = 0; i < 3; ++i) {
    const char* v = std::getenv(names[i]);
    // Kept apart from the text, so a variable that was set but empty is put back as empty and not
    // left unset. The value is copied into a string because the pointer from getenv may not
    // survive the unset.
    had[i] = v != nullptr;
    if (v) saved[i] = v;
    ::unsetenv(names[i]);
  }
  const SdlBackend::Result r = SdlBackend::Run({});
  // The environment belongs to the whole process. It is restored before the checks, so later tests
  // still find the display even when one of them fails.
  for (int i = 0; i < 3; ++i)
    if (had[i]) ::setenv(names[i], saved[i].c_str(), 1);
  EXPECT_EQ(r.status, SdlBackend::Status::NoDisplay);
  // The message has to name the variable, so that whoever runs this without a display learns what
  // to set.
  EXPECT_NE(r.message.find("DISPLAY"), std::string::npos) << r.message;
  EXPECT_EQ(r.frames, 0);
}

}  // namespace
}  // namespace engine::sdl
