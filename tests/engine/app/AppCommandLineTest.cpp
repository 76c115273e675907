// The tovrenvale executable's command line: a headless run, and refusals of bad flags.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace {

// Starts the game executable named by TOVREN_APP through a shell and judges it only by its exit
// code, its printed text and the files it leaves. RunApp turns a flag string into a RunResult,
// which the tests compare with the expected summary or usage text. The fixture gives each test a
// data directory of its own, named after the process and the test and removed before and after, so
// no save carries over from one test to another.
struct RunResult {
  int exitCode = -1;
  std::string output;
};

RunResult RunApp(const std::string& flags) {
  const char* app = std::getenv("TOVREN_APP");
  RunResult r;
  if (!app) return r;
  // The executable path is quoted here, but the flags go to the shell as they are so that it
  // splits them into words; a caller must quote paths inside them. Standard error joins the pipe,
  // so refusals land in output too.
  std::string cmd = std::string("'") + app + "' " + flags + " 2>&1";
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return r;
  std::array<char, 512> buf{};
  while (std::fgets(buf.data(), static_cast<int>(buf.size()), pipe)) r.output += buf.data();
  // Reading to end of file first keeps the child from blocking on a full pipe. pclose then returns
  // a wait status, which has to be unpacked before it can be compared with an exit code.
  int status = pclose(pipe);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

class AppCommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("TOVREN_APP")) GTEST_SKIP() << "TOVREN_APP is not set (run through ctest)";
    dir_ = std::filesystem::temp_directory_path() / ("tovren-app-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears leftovers of an earlier process that had the same id. The directory is not created
    // here.
    std::filesystem::remove_all(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(AppCommandLine, HeadlessRunPrintsOneSummaryLineAndSavesInTheDataDir) {
  RunResult r = RunApp("--headless --seconds 2 --data-dir '" + dir_.string() + "'");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  // Two seconds at 60 frames a second make the 120 frames.
  EXPECT_NE(r.output.find("headless run of 120 frames, 2.0 s of game time"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("frame times median "), std::string::npos) << r.output;
  EXPECT_NE(r.output.find(" ms, 99th percentile "), std::string::npos) << r.output;
  EXPECT_TRUE(std::filesystem::exists(dir_ / "prefs.sqlite3")) << "the save lives in --data-dir";
}

TEST_F(AppCommandLine, HeadlessRunReportsTheTownAndTakesAScriptedDrag) {
  RunResult r = RunApp("--headless --seconds 6 --drag 300,400,500,900 --data-dir '" + dir_.string() + "'");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("town 1: 2 buildings, 24 coins per town hour, coins 500"), std::string::npos) << r.output;
}

TEST_F(AppCommandLine, WindowScreenshotOfTheLoadingViewIsAPng) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; the Makefile runs the tests under xvfb-run";
  // The screenshot goes straight into this directory, which SetUp leaves absent.
  std::filesystem::create_directories(dir_);
  const auto shot = dir_ / "shot.png";
  RunResult r = RunApp("--screenshot '" + shot.string() + "' --seconds 1 --data-dir '" + dir_.string() + "'");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_TRUE(std::filesystem::exists(shot)) << r.output;
  std::FILE* f = std::fopen(shot.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  // Zeroed so that a short read fails the letter checks below instead of comparing indeterminate
  // bytes.
  unsigned char sig[8] = {0};
  EXPECT_EQ(std::fread(sig, 1, 8, f), 8u);
  std::fclose(f);
  EXPECT_EQ(sig[1], 'P');
  EXPECT_EQ(sig[2], 'N');
  EXPECT_EQ(sig[3], 'G');
  // A flat black frame compresses to almost nothing; the loading view does not.
  EXPECT_GT(std::filesystem::file_size(shot), 4000u) << "the window looks empty";
}

TEST_F(AppCommandLine, BadFlagsPrintUsageAndExitTwo) {
  // Besides unknown flags and missing or malformed values, the list holds flags that are refused
  // for their combination: --headless without --seconds, --drag without --headless, and --gl
  // together with --headless.
  const char* cases[] = {"--bogus",
                         "--headless --seconds",
                         "--headless --seconds abc",
                         "--headless --seconds 0",
                         "--headless --seconds -5",
                         "--headless",
                         "--headless --seconds 1 --data-dir",
                         "--headless --seconds 1 --scene",
                         "--headless --seconds 5 --drag 1,2,3",
                         "--headless --seconds 5 --drag 1,2,3,x",
                         "--drag 1,2,3,4",
                         "--gl",
                         "--gl gles2",
                         "--headless --seconds 1 --gl es"};
  for (const char* flags : cases) {
    SCOPED_TRACE(flags);
    RunResult r = RunApp(flags);
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_NE(r.output.find("usage: tovrenvale"), std::string::npos) << r.output;
  }
}

}  // namespace
