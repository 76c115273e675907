// Tests of data folder resolution: override, XDG data home, HOME, creation and the temp fallback.
#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

#include "PlatformTestUtil.h"

namespace engine {
namespace {

using engine::testing::TempDir;
namespace fs = std::filesystem;

/// Points HOME, XDG_DATA_HOME and TMPDIR at a temp folder and restores them afterwards.
class DataFolderEnv : public ::testing::Test {
 protected:
  // The three variables are saved before anything changes them, so TearDown can put back exactly
  // what was there.
  void SetUp() override {
    savedHome_ = Read("HOME");
    savedXdg_ = Read("XDG_DATA_HOME");
    savedTmp_ = Read("TMPDIR");
    fs::create_directories(tmp_);
    setenv("TMPDIR", tmp_.c_str(), 1);  // keeps the temp fallback inside this test's folder
    // Also makes the next Path call resolve afresh, so a folder cached by an earlier test isn't
    // reused.
    DataFolder::ClearOverride();
  }
  void TearDown() override {
    Restore("HOME", savedHome_);
    Restore("XDG_DATA_HOME", savedXdg_);
    Restore("TMPDIR", savedTmp_);
    DataFolder::ClearOverride();
  }
  // Copies the value, because a later setenv may invalidate the pointer from getenv. An unset
  // variable gives nullopt, which stays distinct from one set to an empty string.
  static std::optional<std::string> Read(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  }
  static void Restore(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

  TempDir dir_;
  // Built from dir_, so it must stay declared after it: members are initialised in declaration
  // order.
  fs::path tmp_ = dir_.Path() / "tmp";
  std::optional<std::string> savedHome_;
  std::optional<std::string> savedTmp_;
  std::optional<std::string> savedXdg_;
};

TEST_F(DataFolderEnv, ResolvesInPriorityOrderAndCreatesTheFolder) {
  const fs::path home = dir_.Path() / "home";
  const fs::path xdg = dir_.Path() / "xdg";
  const fs::path custom = dir_.Path() / "custom" / "deep";
  struct Case {
    const char* what;
    std::optional<std::string> xdgValue;
    std::optional<fs::path> override;
    fs::path expected;
  };
  const Case cases[] = {
      {"override wins over XDG", xdg.string(), custom, custom},
      {"XDG data home", xdg.string(), std::nullopt, xdg / "tovrenvale"},
      {"empty XDG falls back to HOME", std::string(), std::nullopt, home / ".local/share/tovrenvale"},
      {"relative XDG is ignored", std::string("relative/dir"), std::nullopt, home / ".local/share/tovrenvale"},
      {"no XDG", std::nullopt, std::nullopt, home / ".local/share/tovrenvale"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setenv("HOME", home.c_str(), 1);
    // Used here as a plain setter: nullopt unsets the variable and an empty string sets it to
    // empty, which are two separate cases in the table.
    Restore("XDG_DATA_HOME", c.xdgValue);
    // The cases change the environment, and a cached folder would hide that, so the cache is
    // dropped before each one.
    DataFolder::ClearOverride();
    if (c.override) DataFolder::SetOverride(*c.override);
    EXPECT_EQ(DataFolder::Path(), c.expected);
    EXPECT_TRUE(fs::is_directory(c.expected)) << "the folder must exist after first use";
    EXPECT_EQ(DataFolder::PrefsFile(), c.expected / "prefs.sqlite3");
  }
}

TEST_F(DataFolderEnv, ResultIsCachedUntilTheOverrideChanges) {
  setenv("XDG_DATA_HOME", (dir_.Path() / "a").c_str(), 1);
  const fs::path first = DataFolder::Path();
  setenv("XDG_DATA_HOME", (dir_.Path() / "b").c_str(), 1);
  EXPECT_EQ(DataFolder::Path(), first) << "the folder must not move under a running game";
  DataFolder::SetOverride(dir_.Path() / "c");
  EXPECT_EQ(DataFolder::Path(), dir_.Path() / "c");
  // Clearing the override resolves again from the current environment, so the result is b, set
  // earlier but ignored until now, and not the first folder a.
  DataFolder::SetOverride({});
  EXPECT_EQ(DataFolder::Path(), dir_.Path() / "b" / "tovrenvale") << "an empty override clears it";
}

TEST_F(DataFolderEnv, RelativeOverrideBecomesAbsolute) {
  const fs::path previous = fs::current_path();
  fs::current_path(dir_.Path());
  DataFolder::SetOverride("rel-data");
  // Asked for while the working directory is still the temp folder. That directory is restored
  // before the checks, so later tests start from the usual place.
  const fs::path got = DataFolder::Path();
  fs::current_path(previous);
  EXPECT_TRUE(got.is_absolute()) << got;
  EXPECT_EQ(got, dir_.Path() / "rel-data");
}

TEST_F(DataFolderEnv, UncreatableFolderFallsBackToTempWithAWarning) {
  // A regular file can't be a directory or contain one, so both cases fail to create the folder,
  // whatever the user's permissions.
  const fs::path blocker = dir_.Path() / "a-file";
  std::ofstream(blocker) << "in the way";
  struct Case {
    const char* what;
    fs::path wanted;
  };
  const Case cases[] = {{"parent is a file", blocker / "data"}, {"path is a file", blocker}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture capture;
    // A new override drops the cached result, so the second case tries its own folder and logs its
    // own warning.
    DataFolder::SetOverride(c.wanted);
    const fs::path got = DataFolder::Path();
    EXPECT_EQ(got, tmp_ / "tovrenvale");
    EXPECT_TRUE(fs::is_directory(got)) << "the fallback must be usable: " << got;
    EXPECT_TRUE(capture.Contains("cannot use '" + c.wanted.string() + "'")) << "the warning must name the folder";
  }
}

TEST_F(DataFolderEnv, NoUsableEnvironmentFallsBackToTemp) {
  // With both variables gone only the temp folder is left, and SetUp has pointed TMPDIR at tmp_.
  unsetenv("HOME");
  unsetenv("XDG_DATA_HOME");
  LogCapture capture;
  const fs::path got = DataFolder::Path();
  EXPECT_EQ(got, tmp_ / "tovrenvale");
  EXPECT_TRUE(fs::is_directory(got)) << got;
  EXPECT_TRUE(capture.Contains("neither XDG_DATA_HOME nor HOME"));
}

}  // namespace
}  // namespace engine
