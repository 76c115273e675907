// Inventory item assets: the authored content files and the reader's handling of bad data.
#include "game/town/model/InventoryItemContainer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace game {
namespace {

using engine::Resources;

// Loads item assets through the static Resources class, first from the authored content files and
// then from JSON registered under test paths. LoadItems turns a list of paths into items in the
// same order and drops those that cannot be read, and a LogCapture shows what was reported on the
// way. The root and the cache are shared state, so SetUp resets both and TearDown clears the cache
// again.
class InventoryItemContainerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Resources::SetRoot(Resources::DefaultRoot());
    Resources::ClearCache();
  }
  void TearDown() override { Resources::ClearCache(); }
};

TEST_F(InventoryItemContainerTest, StandardContentFilesHoldTheFourItemsInIdOrder) {
  struct Expected {
    int id;
    const char* name;
    const char* icon;
  };
  // The position matters as well as the content: the loop compares the loaded item at index i with
  // row i, so reordering the standard paths breaks the test.
  const std::vector<Expected> expected = {{1, "Land Deed", "Icons/LandDeed"},
                                          {2, "Water", "Icons/Water"},
                                          {3, "Electricity", "Icons/Electricity"},
                                          {4, "Coal", "Icons/Coal"}};
  // The capture has to exist before the load, or the empty-log check at the end would prove
  // nothing.
  engine::LogCapture capture;
  auto items = InventoryItemContainer::LoadItems(InventoryItemContainer::StandardItemPaths());
  // This must stop the test on a mismatch, because the loop indexes `expected` by the number of
  // loaded items.
  ASSERT_EQ(items.size(), expected.size()) << "check content/Resources/Inventory/*.json under " << Resources::Root();
  for (std::size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(items[i]->id, expected[i].id);
    EXPECT_EQ(items[i]->GetName(), expected[i].name);
    EXPECT_EQ(items[i]->GetIcon(), expected[i].icon);
    EXPECT_EQ(items[i]->defaultValue, 0);
    EXPECT_EQ(items[i]->catgoryType, InventoryItemCatgoryType::COLLECTEABLE);
    EXPECT_FALSE(items[i]->info.empty());
  }
  EXPECT_TRUE(capture.Lines().empty()) << "the authored files must load without a log line";
}

TEST_F(InventoryItemContainerTest, ReaderAcceptsCategoryByNumberAndKeepsDefaultsOfAbsentFields) {
  // The category is given as the number 1 here and is expected to give the same enum value as the
  // name does in the content files.
  Resources::RegisterJson("Test/Minimal", {{"id", 7}, {"catgoryType", 1}});
  auto item = Resources::Load<InventoryItemContainer>("Test/Minimal");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->id, 7);
  EXPECT_EQ(item->catgoryType, InventoryItemCatgoryType::COLLECTEABLE);
  EXPECT_EQ(item->defaultValue, 0);
  EXPECT_EQ(item->GetIcon(), "");
}

TEST_F(InventoryItemContainerTest, BadAssetsLogTheFieldAndAreLeftOutOfTheList) {
  struct Bad {
    const char* path;
    nlohmann::json json;
    const char* logged;
  };
  // `logged` is a fragment of the expected line. The last two rows have a valid id, so the one
  // other field they set is what makes them fail.
  const std::vector<Bad> cases = {
      {"Test/NoId", {{"inventoryName", "Gold"}}, "missing field 'id'"},
      {"Test/BadCategory", {{"id", 5}, {"catgoryType", "RARE"}}, "catgoryType"},
      {"Test/TextDefault", {{"id", 5}, {"defaultValue", "ten"}}, "defaultValue"},
  };
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.path);
    Resources::RegisterJson(c.path, c.json);
    engine::LogCapture capture;
    // The broken path comes first, so the good item survives only if loading goes on after a
    // failure; its id 2 shows which of the two was kept.
    auto items = InventoryItemContainer::LoadItems({c.path, "Inventory/Water"});
    ASSERT_EQ(items.size(), 1u) << "a broken asset is dropped, the good one kept";
    EXPECT_EQ(items[0]->id, 2);
    EXPECT_TRUE(capture.Contains(c.logged)) << "the log line must name the bad field";
  }
}

}  // namespace
}  // namespace game
