// A save that cannot be written: the game plays on from it and tells the player once.
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/SqlitePreferenceStore.h"
#include "engine/ui/Text.h"

#include "game/foundation/managers/SceneLoader.h"
#include "game/interface/views/SaveStatusNotice.h"
#include "game/interface/views/ToastMessageView.h"

#include "tests/engine/platform/FaultyVfs.h"
#include "tests/engine/platform/PlatformTestUtil.h"
#include "tests/scenarios/GameFixture.h"

namespace game {
namespace {

using engine::testing::FaultyVfs;
using engine::testing::RawDb;
using engine::testing::TempDir;

// The tests open the save through a file layer that can be told to fail, and step the game's clock
// by hand to reach the store's retries.
class UnwritableSaveScenario : public testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    FaultyVfs::Register();
    // The notice is tracked outside the fixture, so one shown in an earlier test must be forgotten
    // here.
    SaveStatusNotice::ResetForTesting();
  }
  void TearDown() override {
    // Disarmed before the base teardown, so a test that stopped early leaves no fault for the
    // shutdown or the next test.
    FaultyVfs::Disarm();
    GameTest::TearDown();
  }
  bool Loaded() {
    return RunUntil([] {
      return SceneLoader::Instance() && SceneLoader::Instance()->IsLoaded() &&
             !SceneLoader::Instance()->IsTransitionRunning();
    });
  }
  // Counts pooled toasts by their text, and gives 0 when there is no toast view.
  int NoticeToasts() {
    int count = 0;
    if (ToastMessageView* view = ToastMessageView::Instance())
      for (ToastMessage* toast : view->ToastPools())
        if (toast->message && toast->message->text() == SaveStatusNotice::kMessage) ++count;
    return count;
  }

  // Must stay above `file_`, whose initializer uses it; members are built in declaration order.
  TempDir dir_;
  std::string file_ = dir_.File("prefs.sqlite3");
};

TEST_F(UnwritableSaveScenario, AReadOnlySaveKeepsTheGameAndTellsThePlayerOnce) {
  // A played save with coins of its own.
  engine::Prefs::InstallFile(file_);
  StartGame();
  ASSERT_TRUE(Loaded());
  engine::Prefs::SetString("Coins_big", "3220e0");
  StopGame();
  engine::Prefs::Install(nullptr);

  // Armed before the store opens, so the file is read-only from the first access.
  FaultyVfs::Arm(FaultyVfs::Fault::ReadOnlyMedium);
  engine::Prefs::Install(engine::SqlitePreferenceStore::Open(file_, FaultyVfs::kName));
  StartGame();
  ASSERT_TRUE(Loaded());
  Frames(30);
  EXPECT_FALSE(engine::Prefs::IsSaving());
  EXPECT_EQ(engine::Prefs::GetString("Coins_big"), "3220e0") << "the player's game, not a first run";
  EXPECT_TRUE(SaveStatusNotice::Shown());
  EXPECT_EQ(NoticeToasts(), 1);
  Frames(600);
  // At most one rather than exactly one, because the pooled toast may carry another text by now.
  EXPECT_LE(NoticeToasts(), 1) << "the player is told once";

  // Once the medium can be written, what was played reaches the file.
  engine::Prefs::SetString("Coins_big", "3300e0");
  FaultyVfs::Disarm();
  // Advancing by the longest delay makes a waiting retry due, whatever its current back-off.
  clock_->Advance(engine::TimeSpan::FromSeconds(engine::SqlitePreferenceStore::kMaxRetryDelay));  // the back-off
  Frames(2);
  EXPECT_TRUE(engine::Prefs::IsSaving());
  StopGame();
  engine::Prefs::Install(nullptr);
  // Read straight from the file after the store is taken out, so the value cannot come from the
  // game's memory.
  RawDb raw(file_);
  EXPECT_EQ(raw.Rows("SELECT value FROM prefs WHERE key = 'Coins_big'"), (std::vector<std::string>{"3300e0"}));
}

TEST_F(UnwritableSaveScenario, ADiskThatFillsMidSessionLosesNothingOnceItHasRoomAgain) {
  // Opened with no fault armed, so the session starts out saving normally and the disk fills
  // later.
  engine::Prefs::Install(engine::SqlitePreferenceStore::Open(file_, FaultyVfs::kName));
  StartGame();
  ASSERT_TRUE(Loaded());
  EXPECT_TRUE(engine::Prefs::IsSaving());

  FaultyVfs::Arm(FaultyVfs::Fault::DiskFull);
  for (int second = 0; second < 3; ++second) {
    // The value differs each round, 4000e0 to 4002e0, so there is a new change to commit every
    // second.
    engine::Prefs::SetString("Coins_big", std::to_string(4000 + second) + "e0");
    clock_->Advance(engine::TimeSpan::FromSeconds(1));
    Frames(60);
  }
  EXPECT_FALSE(engine::Prefs::IsSaving());
  EXPECT_TRUE(SaveStatusNotice::Shown());
  EXPECT_EQ(NoticeToasts(), 1);
  EXPECT_TRUE(SceneLoader::Instance() && SceneLoader::Instance()->IsLoaded()) << "the game keeps running";

  FaultyVfs::Disarm();
  clock_->Advance(engine::TimeSpan::FromSeconds(engine::SqlitePreferenceStore::kMaxRetryDelay));
  Frames(2);
  EXPECT_TRUE(engine::Prefs::IsSaving()) << "commits resume once the disk has room";
  {
    // The inner scope closes this second connection before the game stops.
    RawDb raw(file_);
    EXPECT_EQ(raw.Rows("SELECT value FROM prefs WHERE key = 'Coins_big'"),
              (std::vector<std::string>{engine::Prefs::GetString("Coins_big")}))
        << "what the game holds is what the file holds";
    // The game's own progress entry must have reached the file too, not just the value set by the
    // test.
    EXPECT_EQ(raw.Rows("SELECT count(*) FROM prefs WHERE key = 'MainPlayerProgressData'"),
              (std::vector<std::string>{"1"}));
  }
  StopGame();
}

}  // namespace
}  // namespace game
