// The game in a window on the phones' OpenGL ES 3.0 and on the desktop's 3.3 core profile: the
// same frames, pixel for pixel within rounding. Needs a display (the Makefile runs the tests
// under xvfb-run) and the tovrenvale executable in TOVREN_APP (set by ctest).
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

namespace {

struct Rgba {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // rows top to bottom, 4 bytes a pixel
};

std::uint32_t U32(const std::uint8_t* b) {
  return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
}

int Paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Decodes an 8-bit RGBA, non-interlaced PNG (what the game writes); false for anything else.
bool DecodePng(const std::filesystem::path& path, Rgba& out, std::string& why) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (png.size() < 8 + 25 || png[1] != 'P' || png[2] != 'N' || png[3] != 'G') {
    why = "'" + path.string() + "' is not a PNG";
    return false;
  }
  std::vector<std::uint8_t> zdata;
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t length = U32(png.data() + at);
    if (at + 12 + length > png.size()) break;
    const std::string type(reinterpret_cast<const char*>(png.data() + at + 4), 4);
    const std::uint8_t* data = png.data() + at + 8;
    if (type == "IHDR" && length >= 13) {
      out.width = static_cast<int>(U32(data));
      out.height = static_cast<int>(U32(data + 4));
      if (data[8] != 8 || data[9] != 6 || data[12] != 0) {
        why = "not 8-bit RGBA without interlacing";
        return false;
      }
    } else if (type == "IDAT") {
      zdata.insert(zdata.end(), data, data + length);
    }
    at += 12 + length;
  }
  if (out.width <= 0 || out.height <= 0 || out.width > 8192 || out.height > 8192) {
    why = "no usable IHDR";
    return false;
  }
  const std::size_t stride = static_cast<std::size_t>(out.width) * 4;
  std::vector<std::uint8_t> raw((stride + 1) * static_cast<std::size_t>(out.height));
  uLongf rawSize = static_cast<uLongf>(raw.size());
  if (uncompress(raw.data(), &rawSize, zdata.data(), static_cast<uLong>(zdata.size())) != Z_OK ||
      rawSize != raw.size()) {
    why = "the image data does not inflate to its size";
    return false;
  }
  out.pixels.assign(stride * static_cast<std::size_t>(out.height), 0);
  for (int y = 0; y < out.height; ++y) {
    const std::uint8_t filter = raw[static_cast<std::size_t>(y) * (stride + 1)];
    const std::uint8_t* src = raw.data() + static_cast<std::size_t>(y) * (stride + 1) + 1;
    std::uint8_t* row = out.pixels.data() + static_cast<std::size_t>(y) * stride;
    const std::uint8_t* up = y > 0 ? row - stride : nullptr;
    if (filter > 4) {
      why = "unknown row filter " + std::to_string(filter);
      return false;
    }
    for (std::size_t i = 0; i < stride; ++i) {
      const int a = i >= 4 ? row[i - 4] : 0, b = up ? up[i] : 0, c = up && i >= 4 ? up[i - 4] : 0;
      const int predicted = filter == 1   ? a
                            : filter == 2 ? b
                            : filter == 3 ? (a + b) / 2
                            : filter == 4 ? Paeth(a, b, c)
                                          : 0;
      row[i] = static_cast<std::uint8_t>(src[i] + predicted);
    }
  }
  return true;
}

struct AppRun {
  FILE* pipe = nullptr;
  std::string output;
  int exitCode = -1;
};

class AppGlContexts : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("TOVREN_APP")) GTEST_SKIP() << "TOVREN_APP is not set (run through ctest)";
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; the Makefile runs the tests under xvfb-run";
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');  // parameterised names hold a slash
    dir_ = std::filesystem::temp_directory_path() / ("tovren-gl-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    // The screenshots stay behind when the frames differ, to be looked at.
    if (!HasFailure()) std::filesystem::remove_all(dir_);
  }

  // Starts the game with `flags` on the context `gl`, its save in a folder of its own. `env`
  // goes before the command (driver variables).
  AppRun Start(const std::string& gl, const std::string& flags, std::string env = "") {
    // Mesa offers ES 3.2 for an ES 3.0 request; holding it to 3.0 keeps the run to what the
    // oldest phones have. Other drivers ignore the variable.
    if (gl == "es") env += " MESA_GLES_VERSION_OVERRIDE=3.0";
    const std::string cmd = (env.empty() ? "" : "env" + env + " ") + "'" + std::getenv("TOVREN_APP") + "' --gl " + gl +
                            " --fixed-step --data-dir '" + (dir_ / ("save-" + gl)).string() + "' --screenshot '" +
                            Shot(gl).string() + "' " + flags + " 2>&1";
    AppRun r;
    r.pipe = popen(cmd.c_str(), "r");
    return r;
  }
  static void Finish(AppRun& r) {
    if (!r.pipe) return;
    std::array<char, 512> buf{};
    while (std::fgets(buf.data(), static_cast<int>(buf.size()), r.pipe)) r.output += buf.data();
    const int status = pclose(r.pipe);
    r.pipe = nullptr;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::filesystem::path Shot(const std::string& gl) const { return dir_ / (gl + ".png"); }

  std::filesystem::path dir_;
};

struct SceneCase {
  const char* name;
  /// Where the run goes and for how long: the town is up after the loading scene, a mini-game
  /// after the town; each well before the end.
  const char* flags;
};

class AppGlContextsOnEachScene : public AppGlContexts, public ::testing::WithParamInterface<SceneCase> {};

INSTANTIATE_TEST_SUITE_P(Scenes, AppGlContextsOnEachScene,
                         ::testing::Values(SceneCase{"Town", "--seconds 6"},
                                           SceneCase{"Mine", "--scene Mine --seconds 9"},
                                           SceneCase{"DrillGame", "--scene DrillGame --seconds 9"},
                                           SceneCase{"WaterRootGame", "--scene WaterRootGame --seconds 9"}),
                         [](const ::testing::TestParamInfo<SceneCase>& info) { return std::string(info.param.name); });

TEST_P(AppGlContextsOnEachScene, DrawsTheSameOnOpenGlEsAsOnTheCoreProfile) {
  // Both runs at once: each takes its seconds in real frames.
  const std::string flags = GetParam().flags;
  AppRun core = Start("core", flags);
  AppRun es = Start("es", flags);
  Finish(core);
  Finish(es);
  ASSERT_EQ(core.exitCode, 0) << core.output;
  ASSERT_EQ(es.exitCode, 0) << es.output;
  EXPECT_NE(es.output.find("on OpenGL ES 3"), std::string::npos) << "the ES run ran on OpenGL ES:\n" << es.output;
  EXPECT_EQ(core.output.find("on OpenGL ES"), std::string::npos) << "the core run ran on desktop GL:\n" << core.output;
  EXPECT_EQ(es.output.find("[error]"), std::string::npos) << es.output;

  Rgba a, b;
  std::string why;
  ASSERT_TRUE(DecodePng(Shot("core"), a, why)) << why;
  ASSERT_TRUE(DecodePng(Shot("es"), b, why)) << why;
  ASSERT_EQ(a.width, b.width);
  ASSERT_EQ(a.height, b.height);

  // The two shader flavours may round a colour a step apart; a missing sprite, a wrong blend
  // or a lost mask is far beyond this.
  constexpr int kTolerance = 6;
  int over = 0, worst = 0, firstX = -1, firstY = -1;
  std::vector<std::uint32_t> colours;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(a.width) + x) * 4;
      int diff = 0;
      for (int c = 0; c < 3; ++c) diff = std::max(diff, std::abs(int{a.pixels[at + c]} - int{b.pixels[at + c]}));
      worst = std::max(worst, diff);
      if (diff > kTolerance && over++ == 0) {
        firstX = x;
        firstY = y;
      }
      if (x % 8 == 0 && y % 8 == 0)
        colours.push_back((std::uint32_t{a.pixels[at]} << 16) | (std::uint32_t{a.pixels[at + 1]} << 8) |
                          a.pixels[at + 2]);
    }
  }
  std::sort(colours.begin(), colours.end());
  colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
  EXPECT_GT(colours.size(), 50u) << "the scene is a picture, not a flat screen";
  EXPECT_EQ(over, 0) << over << " pixels differ by more than " << kTolerance << " (worst " << worst
                     << "), the first at (" << firstX << ", " << firstY << " from the top); see " << dir_;
}

TEST_F(AppGlContexts, WithoutACoreContextTheDefaultFallsBackToOpenGlEsAndForcedCoreFailsCleanly) {
  // Mesa's override caps desktop GL below 3.3, as an old driver would.
  const std::string oldDriver = " MESA_GL_VERSION_OVERRIDE=3.0";
  AppRun fallback = Start("auto", "--seconds 1", oldDriver);
  AppRun core = Start("core", "--seconds 1", oldDriver);
  Finish(fallback);
  Finish(core);
  if (fallback.output.find("Mesa") == std::string::npos) GTEST_SKIP() << "needs Mesa, which reads the override";
  EXPECT_EQ(fallback.exitCode, 0) << fallback.output;
  EXPECT_NE(fallback.output.find("on OpenGL ES 3"), std::string::npos) << fallback.output;
  EXPECT_TRUE(std::filesystem::exists(Shot("auto"))) << "the fallback context writes its screenshot";
  EXPECT_EQ(core.exitCode, 1) << core.output;
  EXPECT_NE(core.output.find("no OpenGL 3.3 core context"), std::string::npos) << core.output;
}

}  // namespace
