// The tovrenvale executable's command line: a headless run, and refusals of bad flags.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct RunResult {
  int exitCode = -1;
  std::string output;
};

RunResult RunApp(const std::string& flags) {
  const char* app = std::getenv("TOVREN_APP");
  RunResult r;
  if (!app) return r;
  std::string cmd = std::string("'") + app + "' " + flags + " 2>&1";
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return r;
  std::array<char, 512> buf{};
  while (std::fgets(buf.data(), static_cast<int>(buf.size()), pipe)) r.output += buf.data();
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
    std::filesystem::remove_all(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(AppCommandLine, HeadlessRunPrintsOneSummaryLineAndSavesInTheDataDir) {
  RunResult r = RunApp("--headless --seconds 2 --data-dir '" + dir_.string() + "'");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("headless run of 120 frames, 2.0 s of game time"), std::string::npos) << r.output;
  EXPECT_TRUE(std::filesystem::exists(dir_ / "prefs.sqlite3")) << "the save lives in --data-dir";
}

TEST_F(AppCommandLine, BadFlagsPrintUsageAndExitTwo) {
  const char* cases[] = {"--bogus", "--headless --seconds", "--headless --seconds abc", "--headless --seconds 0",
                         "--headless --seconds -5", "--headless", "--headless --seconds 1 --data-dir"};
  for (const char* flags : cases) {
    SCOPED_TRACE(flags);
    RunResult r = RunApp(flags);
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_NE(r.output.find("usage: tovrenvale"), std::string::npos) << r.output;
  }
}

}  // namespace
