// Crash safety: a writer killed with SIGKILL mid-run leaves every committed frame whole.
#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/SqlitePreferenceStore.h"

#include "PlatformTestUtil.h"

namespace engine {
namespace {

using engine::testing::TempDir;

constexpr int kPayloadKeys = 8;
constexpr int kFramesBeforeKill = 50;
/// Each round kills at a random point; several rounds make a kill inside a commit likely.
constexpr int kRounds = 10;

/// Payload of key `k` in frame `n`; lengths vary so frames touch different pages.
std::string Payload(int n, int k) {
  return "frame " + std::to_string(n) + " key " + std::to_string(k) + " " +
         std::string(static_cast<std::size_t>((n * 37 + k * 11) % 300), static_cast<char>('a' + (n + k) % 26));
}

void WriteFrame(PreferenceStore& store, int n) {
  store.SetInt("frame", n);
  for (int k = 0; k < kPayloadKeys; ++k) store.SetString("payload_" + std::to_string(k), Payload(n, k));
  if (n % 2 == 1) {
    store.SetInt("odd", n);
  } else {
    store.DeleteKey("odd");
  }
}

// Runs in the forked child: only store work, then _exit so no gtest or sanitizer teardown runs twice.
[[noreturn]] void RunWriter(const std::string& file, int fd) {
  auto store = SqlitePreferenceStore::Open(file);
  if (!store) _exit(2);
  int frame = store->GetInt("frame", 0);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    ++frame;
    WriteFrame(*store, frame);
    if (!store->Commit()) _exit(3);
    if (write(fd, &frame, sizeof frame) != static_cast<ssize_t>(sizeof frame)) _exit(4);
  }
  _exit(0);
}

/// Reads one frame number; false on end of pipe or after 15 s of silence.
bool ReadFrame(int fd, int& frame) {
  char* out = reinterpret_cast<char*>(&frame);
  std::size_t got = 0;
  while (got < sizeof frame) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 15000) <= 0) return false;
    ssize_t n = read(fd, out + got, sizeof frame - got);
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

TEST(SqliteStoreCrash, KilledWriterKeepsEveryCommittedFrameWhole) {
  TempDir dir;
  const std::string file = dir.File("prefs.sqlite3");
  int previousFrame = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0) << "fork failed";
    if (child == 0) {
      close(fds[0]);
      RunWriter(file, fds[1]);
    }
    close(fds[1]);
    int lastReported = 0;
    int reports = 0;
    int frame = 0;
    while (reports < kFramesBeforeKill && ReadFrame(fds[0], frame)) {
      lastReported = frame;
      ++reports;
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(fds[0]);
    ASSERT_EQ(reports, kFramesBeforeKill)
        << "the writer stopped early; exit status " << status << " (2 open failed, 3 commit failed, 4 pipe failed)";

    auto store = SqlitePreferenceStore::Open(file);
    ASSERT_NE(store, nullptr) << "the file must reopen after a kill";
    const int stored = store->GetInt("frame", -1);
    EXPECT_GE(stored, lastReported) << "a frame reported as committed was lost";
    EXPECT_GT(stored, previousFrame) << "the writer must have continued from the stored frame";
    for (int k = 0; k < kPayloadKeys; ++k) {
      EXPECT_EQ(store->GetString("payload_" + std::to_string(k)), Payload(stored, k))
          << "key payload_" << k << " does not belong to stored frame " << stored << ": half a frame was saved";
    }
    if (stored % 2 == 1) {
      EXPECT_EQ(store->GetInt("odd", -1), stored) << "odd frames set 'odd'";
    } else {
      EXPECT_FALSE(store->HasKey("odd")) << "even frames delete 'odd'";
    }
    previousFrame = stored;
  }
}

}  // namespace
}  // namespace engine
