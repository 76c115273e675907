// Fault injection: commits that fail (full disk, I/O error, busy file, read-only medium) and then
// succeed again lose nothing that was staged, and the store backs off between tries.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/SqlitePreferenceStore.h"
#include "engine/time/Clocks.h"
#include "engine/time/FakeClockSource.h"

#include "FaultyVfs.h"
#include "PlatformTestUtil.h"

namespace engine {
namespace {

using engine::testing::FaultyVfs;
using engine::testing::RawDb;
using engine::testing::TempDir;
using Fault = FaultyVfs::Fault;

// Length of one frame in seconds at 60 frames per second, so 120 frames move the fake clock by two
// seconds.
constexpr double kFrame = 1.0 / 60.0;

// Runs the store on a file system that can be told to fail and on a clock that moves only when a
// test moves it. Both are process-wide, so they are reset before and after each test.
class SqliteStoreFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    FaultyVfs::Register();
    FaultyVfs::Disarm();
    // Back-off delays are measured on this clock, so seconds of waiting pass instantly and the
    // number of tries does not depend on the machine's speed.
    clock_ = std::make_shared<FakeClockSource>();
    Clocks::SetSource(clock_);
  }
  void TearDown() override {
    FaultyVfs::Disarm();
    Clocks::ResetToSystem();
  }

  std::unique_ptr<SqlitePreferenceStore> OpenFaulty() { return SqlitePreferenceStore::Open(file_, FaultyVfs::kName); }

  /// One game frame: a few keys change, then the end-of-frame commit.
  bool Frame(SqlitePreferenceStore& store, int n) {
    // Two keys are rewritten and one new key is added per frame. After n frames numbered from 1
    // there must be n "frame_" rows, which is how a lost write is found later.
    store.SetInt("frame", n);
    store.SetString("coins", std::to_string(n * 20) + "e0");
    store.SetString("frame_" + std::to_string(n), "written in frame " + std::to_string(n));
    // Time moves before the commit, so a back-off that runs out during this frame already lets
    // CommitIfDue try again.
    clock_->Advance(TimeSpan::FromSeconds(kFrame));
    return store.CommitIfDue();
  }

  std::shared_ptr<FakeClockSource> clock_;
  TempDir dir_;
  // Must stay below dir_: members are initialised in declaration order and this one calls into the
  // directory object.
  std::string file_ = dir_.File("prefs.sqlite3");
};

TEST_F(SqliteStoreFaults, CommitsResumeAfterEachFaultAndNothingStagedIsLost) {
  struct Case {
    Fault fault;
    const char* name;
  };
  const Case cases[] = {{Fault::DiskFull, "full disk"},
                        {Fault::IoError, "I/O error"},
                        {Fault::Busy, "busy file"},
                        {Fault::ReadOnlyMedium, "read-only medium"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SQLite keeps its write-ahead log and shared memory in two files beside the database. All
    // three must go, or rows from the previous case would spoil the counts; removing a file that
    // is not there is no error.
    std::filesystem::remove(file_);
    std::filesystem::remove(file_ + "-wal");
    std::filesystem::remove(file_ + "-shm");
    // Number of the latest frame in this case. It keeps rising through the healthy, failing and
    // recovered phases, so at the end it equals both the stored "frame" value and the count of
    // "frame_" rows.
    int last = 0;
    {
      auto store = OpenFaulty();
      ASSERT_NE(store, nullptr);
      store->SetString("kept", "from before");
      ASSERT_TRUE(store->Commit());
      for (int n = 1; n <= 10; ++n) ASSERT_TRUE(Frame(*store, ++last));

      LogCapture capture;
      FaultyVfs::ResetRefusals();
      FaultyVfs::Arm(c.fault);
      // A read-only medium shows when the save is opened; the other faults on the next write.
      if (c.fault == Fault::ReadOnlyMedium) {
        // Closes the old store before the next open. Assigning the new store directly would open
        // the file a second time while the first connection still held it.
        store = nullptr;
        store = OpenFaulty();
      }
      ASSERT_NE(store, nullptr);
      int failedFrames = 0;
      for (int n = 0; n < 120; ++n) failedFrames += Frame(*store, ++last) ? 0 : 1;  // two seconds
      EXPECT_EQ(failedFrames, 120) << "no commit can land while the fault lasts";
      EXPECT_FALSE(store->IsSaving());
      EXPECT_EQ(capture.Count("failed"), 1) << "a run of failed commits logs one error";
      EXPECT_GT(FaultyVfs::Refusals(), 0) << "the fault must have been hit";
      EXPECT_EQ(store->GetInt("frame"), last) << "reads keep seeing the staged values";

      FaultyVfs::Disarm();
      // Counts the failed frames before the first success. The limit of 600 frames, ten seconds of
      // fake time, makes a store that never recovers fail the test instead of looping forever.
      int framesToRecover = 0;
      while (!Frame(*store, ++last) && framesToRecover < 600) ++framesToRecover;
      EXPECT_LE(framesToRecover * kFrame, SqlitePreferenceStore::kMaxRetryDelay + kFrame)
          << "commits must resume within the longest back-off once the storage works again";
      EXPECT_TRUE(store->IsSaving());
      EXPECT_FALSE(store->HasPendingChanges());
      for (int n = 0; n < 5; ++n) ASSERT_TRUE(Frame(*store, ++last));
    }
    RawDb raw(file_);
    EXPECT_EQ(raw.Rows("SELECT value FROM prefs WHERE key = 'frame'"),
              (std::vector<std::string>{std::to_string(last)}));
    EXPECT_EQ(raw.Rows("SELECT value FROM prefs WHERE key = 'kept'"), (std::vector<std::string>{"from before"}));
    // In LIKE an underscore matches any character, so it is escaped to mean itself. The plain
    // "frame" key does not match and is not counted.
    EXPECT_EQ(raw.Rows("SELECT count(*) FROM prefs WHERE key LIKE 'frame\\_%' ESCAPE '\\'"),
              (std::vector<std::string>{std::to_string(last)}))
        << "every key written during the fault must have reached the file";
    EXPECT_EQ(raw.Rows("PRAGMA integrity_check"), (std::vector<std::string>{"ok"}));
  }
}

TEST_F(SqliteStoreFaults, ASmallDiskKeepsTakingCommitsOnceTheLogFillsIt) {
  auto store = OpenFaulty();
  ASSERT_NE(store, nullptr);
  FaultyVfs::Arm(Fault::SmallDisk);
  // Each frame adds a page or so to the write-ahead log; the disk holds sixteen.
  const std::string filler(3000, 'x');
  int failed = 0;
  int last = 0;
  // 300 frames of about 3000 bytes come to roughly 900,000 bytes of values, far more than sixteen
  // pages of log can hold, so the log has to be reused many times.
  for (int n = 1; n <= 300; ++n) {
    store->SetString("big_" + std::to_string(n), filler + std::to_string(n));
    failed += Frame(*store, ++last) ? 0 : 1;
  }
  EXPECT_LE(failed, 60) << "a full log must be checkpointed and reused, not block every later commit";
  // Some of the last frames may have failed or fallen into a back-off. This commit brings in
  // whatever is still staged before the rows are counted.
  ASSERT_TRUE(store->Commit());
  store = nullptr;
  FaultyVfs::Disarm();
  RawDb raw(file_);
  EXPECT_EQ(raw.Rows("SELECT count(*) FROM prefs WHERE key LIKE 'big\\_%' ESCAPE '\\'"),
            (std::vector<std::string>{"300"}));
  EXPECT_EQ(raw.Rows("SELECT value FROM prefs WHERE key = 'frame'"), (std::vector<std::string>{std::to_string(last)}));
}

TEST_F(SqliteStoreFaults, FailingCommitsBackOffInsteadOfTryingEveryFrame) {
  auto store = OpenFaulty();
  ASSERT_NE(store, nullptr);
  ASSERT_TRUE(Frame(*store, 1));
  FaultyVfs::Arm(Fault::DiskFull);
  int tries = 0;
  for (int n = 0; n < 180; ++n) {  // three seconds of frames
    // One try can be refused several times, and a frame that waits is not refused at all.
    // Comparing the count before and after the frame adds at most one try per frame.
    const int before = FaultyVfs::Refusals();
    Frame(*store, 2 + n);
    if (FaultyVfs::Refusals() > before) ++tries;
  }
  // 0.05, 0.1, 0.2, 0.4, 0.8, then once a second: about eight tries in three seconds.
  EXPECT_GE(tries, 5);
  EXPECT_LE(tries, 10);
  EXPECT_FALSE(store->Commit()) << "an explicit save still tries at once";
  FaultyVfs::Disarm();
  EXPECT_TRUE(store->Commit()) << "and lands at once when the disk has room";
  EXPECT_TRUE(store->IsSaving());
}

TEST_F(SqliteStoreFaults, ASaveThatCannotBeWrittenAtStartOpensReadOnlyAndWritesLater) {
  for (Fault fault : {Fault::ReadOnlyMedium, Fault::DiskFull}) {
    SCOPED_TRACE(fault == Fault::DiskFull ? "full disk" : "read-only medium");
    {
      auto store = OpenFaulty();
      ASSERT_NE(store, nullptr);
      // The file outlives the loop round. In the second round it still holds "3300e0" from the
      // first, so the starting value is put back; closing the store at the end of the block
      // commits it.
      store->SetString("coins", "3220e0");
      store->SetInt("population", 4);
    }
    // A full disk only stops the open when the write-ahead log must be made anew.
    std::filesystem::remove(file_ + "-wal");
    std::filesystem::remove(file_ + "-shm");
    FaultyVfs::Arm(fault);
    LogCapture capture;
    auto store = OpenFaulty();
    ASSERT_NE(store, nullptr) << "the player's save must still be read";
    EXPECT_EQ(store->GetString("coins"), "3220e0");
    EXPECT_EQ(store->GetInt("population"), 4);
    if (fault == Fault::ReadOnlyMedium) {
      EXPECT_FALSE(store->IsWritable());
      EXPECT_TRUE(capture.Contains("opened it read-only"));
    }
    store->SetString("coins", "3300e0");
    EXPECT_FALSE(store->Commit());
    EXPECT_FALSE(store->IsSaving());
    EXPECT_EQ(store->GetString("coins"), "3300e0") << "writes are kept in memory";
    FaultyVfs::Disarm();
    // Moves the clock by the longest delay the store may wait, so a retry is due whatever back-off
    // the failed commit above began.
    clock_->Advance(TimeSpan::FromSeconds(SqlitePreferenceStore::kMaxRetryDelay));
    EXPECT_TRUE(store->CommitIfDue()) << "the store reopens the file for writing once it can";
    EXPECT_TRUE(store->IsSaving());
    store = nullptr;
    RawDb raw(file_);
    EXPECT_EQ(raw.Rows("SELECT value FROM prefs WHERE key = 'coins'"), (std::vector<std::string>{"3300e0"}));
    EXPECT_EQ(raw.Rows("SELECT value FROM prefs WHERE key = 'population'"), (std::vector<std::string>{"4"}));
  }
}

}  // namespace
}  // namespace engine
