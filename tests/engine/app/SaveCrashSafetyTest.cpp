// Crash safety of the real game: the headless game killed with SIGKILL at random moments always
// leaves a save that opens, whose every record parses and whose balances never went backwards.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/SqlitePreferenceStore.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Lets the game set up a save in one complete run, then starts it again and again on the same
// directory and kills each run after a random delay. Between runs CheckSave opens the database in
// this process, checks its records and returns the balances, which become the floor for the next
// round. The rounds therefore depend on each other through the directory and the last balances,
// and the loop stops at the first failure.
constexpr int kKills = 12;
constexpr int kLongestLifeMs = 4000;
#else
// Fewer but longer lives under AddressSanitizer keep the longest total wait alike: 12 × 4000 ms is
// 48 s, and 100 × 500 ms is 50 s.
constexpr int kKills = 100;
constexpr int kLongestLifeMs = 500;
#endif

/// Seed of the kill moments; TOVREN_CRASH_SEED replays another run.
unsigned Seed() {
  // The seed repeats the delays, not the exact point the game has reached when the signal arrives.
  if (const char* s = std::getenv("TOVREN_CRASH_SEED")) return static_cast<unsigned>(std::strtoul(s, nullptr, 10));
  return 20261230u;
}

// The game is executed directly, without a shell between, so the returned id is the game's own and
// a signal sent to it hits the game. The parent gets -1 when fork fails.
pid_t StartGame(const std::string& app, const std::string& dir, const char* seconds) {
  pid_t child = fork();
  if (child == 0) {
    int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
    }
    execl(app.c_str(), app.c_str(), "--headless", "--seconds", seconds, "--data-dir", dir.c_str(),
          static_cast<char*>(nullptr));
    // Reached only when execl fails. _exit skips the exit handlers and stdio buffers copied from
    // the test process, and 127 shows up as an ordinary exit.
    _exit(127);
  }
  return child;
}

/// The amount a "{mantissa}e{exponent}" coin text stands for; NaN when it is not one.
double CoinAmount(const std::string& text) {
  const auto split = text.find('e');
  if (split == std::string::npos) return std::nan("");
  try {
    // "1.5e3" splits into 1.5 and 3 and gives 1500. stod and stoi throw on text without a number
    // or out of range, which ends as NaN below.
    return std::stod(text.substr(0, split)) * std::pow(10.0, std::stoi(text.substr(split + 1)));
  } catch (...) {
    return std::nan("");
  }
}

struct Balances {
  double coins = 0;
  float population = 0;
};

/// Checks one save as the next start would read it; returns its balances.
Balances CheckSave(const std::string& file, const std::string& where) {
  Balances b;
  // Has to exist before the store opens, because the check near the end wants no line logged since
  // then.
  engine::LogCapture quiet;
  auto store = engine::SqlitePreferenceStore::Open(file);
  EXPECT_NE(store, nullptr) << where << ": the save must open after a kill";
  if (!store) return b;
  for (const std::string& key : store->Keys()) {
    EXPECT_EQ(key.find(".corrupt"), std::string::npos) << where << ": a kill left an unreadable value under " << key;
    if (store->TypeOf(key) != engine::PrefType::String) continue;
    const std::string text = store->GetString(key);
    // The coin text has its own parser, and the two keys excluded below are not held to JSON;
    // every other string record must parse.
    if (key == "Coins_big") {
      b.coins = CoinAmount(text);
      EXPECT_FALSE(std::isnan(b.coins)) << where << ": coins read \"" << text << "\"";
    } else if (key != "FirstSessioStartTimePrefsData" && key != "InstallTimePrefsData") {
      EXPECT_TRUE(nlohmann::json::accept(text)) << where << ": record " << key << " does not parse: " << text;
    }
  }
  // Without these two checks a save that had lost its records would pass, since the loop looks
  // only at keys that are present.
  EXPECT_TRUE(store->HasKey("MainPlayerProgressData")) << where;
  EXPECT_TRUE(store->HasKey("TovrenPData_1")) << where;
  EXPECT_TRUE(quiet.Lines().empty()) << where << ": opening logged " << quiet.Lines().front();
  b.population = store->GetFloat("Population", 0.0f);
  return b;
}

TEST(SaveCrashSafety, TheGameKilledAtRandomMomentsAlwaysLeavesAWholeSave) {
  const char* appEnv = std::getenv("TOVREN_APP");
  if (!appEnv) GTEST_SKIP() << "TOVREN_APP is not set (run through ctest)";
  const std::string app = appEnv;
  std::string pattern = "/tmp/tovren_crash_XXXXXX";
  // mkdtemp replaces the X characters in place, so the directory name may be copied only after
  // this call.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::string dir = pattern;
  const std::string file = dir + "/prefs.sqlite3";

  // A first full run sets up the town, so later runs only earn.
  {
    pid_t child = StartGame(app, dir, "3");
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first run failed, status " << status;
  }
  Balances last = CheckSave(file, "after the first run");

  const unsigned seed = Seed();
  std::mt19937 random(seed);
  // Zero is included, so a kill may arrive before the game has even opened its save.
  std::uniform_int_distribution<int> lifeMs(0, kLongestLifeMs);
  for (int round = 0; round < kKills && !::testing::Test::HasFailure(); ++round) {
    const int life = lifeMs(random);
    const std::string where = "kill " + std::to_string(round) + " after " + std::to_string(life) +
                              " ms (TOVREN_CRASH_SEED=" + std::to_string(seed) + ")";
    // Far more game time than a round allows, so that the signal ends the run.
    pid_t child = StartGame(app, dir, "100000");
    // Must come before kill: with an id of -1 the signal would go to every process this user may
    // signal.
    ASSERT_GT(child, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(life));
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the process is really gone, so the save is never opened while the game still
    // runs.
    waitpid(child, &status, 0);
    ASSERT_FALSE(WIFEXITED(status)) << where << ": the game ended on its own with code " << WEXITSTATUS(status);

    const Balances now = CheckSave(file, where);
    // Equal balances pass, as a run killed before it saved anything new leaves the old ones. NaN
    // coins fail, because a comparison with NaN is false.
    EXPECT_GE(now.coins, last.coins) << where << ": the coins went backwards";
    EXPECT_GE(now.population, last.population) << where << ": the population went backwards";
    last = now;
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace
