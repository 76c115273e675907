// Inventory: first-run record, clamped changes, save-before-notify, restarts, broken saves, water capacity.
#include "game/town/model/InventoryManager.h"

#include <climits>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SqlitePreferenceStore.h"

#include "game/town/model/InventoryRecord.h"

#include "tests/engine/EngineTestFixture.h"

namespace game {
namespace {

using engine::Prefs;
using ItemList = std::vector<std::shared_ptr<const InventoryItemContainer>>;

// Runs an InventoryManager on an in-memory preference store and checks its amounts, the saved text
// and the events it raises. Start fills in the items and then activates the object, which makes
// the manager read the record, append entries for items that lack one, save and raise. Stop
// destroys the manager while the store lives on, so Stop followed by Start acts as a restart. The
// events are static, so subscriptions are collected and removed in TearDown. A test that wants the
// start events must subscribe before Start.
constexpr const char* kGoldenFirstRun =
    R"({"inventoryItemDatas":[{"id":1,"amount":0},{"id":2,"amount":0},{"id":3,"amount":0},{"id":4,"amount":0}]})";

// Each call makes a new object, so two items with the same id are still different pointers; the
// tests on repeated ids depend on that.
std::shared_ptr<const InventoryItemContainer> Item(int id, int defaultValue = 0) {
  auto item = std::make_shared<InventoryItemContainer>();
  item->id = id;
  item->inventoryName = "Item " + std::to_string(id);
  item->defaultValue = defaultValue;
  return item;
}

ItemList StandardItems() { return {Item(1), Item(2), Item(3), Item(4)}; }

// Holds one raised event, of either the value or the capacity kind. The defaulted comparison is
// exact on the float, which works because the expected values go through the same conversion as
// the raised ones or are exactly representable.
struct ValueEvent {
  int id;
  float value;
  friend bool operator==(const ValueEvent&, const ValueEvent&) = default;
};

// The fallback text tells a missing key apart from a record that was saved as empty text.
std::string SavedText() { return Prefs::GetString(InventoryRecord::kKey, "<absent>"); }

void StoreRecord(const std::string& text) { Prefs::SetString(InventoryRecord::kKey, text); }

class InventoryManagerTest : public engine::testing::EngineTest {
 protected:
  // The store lives in memory, so a test starts with no record from an earlier run, yet what it
  // saves is still there after Stop and Start.
  void Configure(engine::RunSettings& run) override { run.store = engine::SqlitePreferenceStore::Open(":memory:"); }
  void SetUp() override { EngineTest::SetUp(); }
  void TearDown() override {
    // One by one: the events are static and outlive the test, so every subscription made here goes.
    for (engine::Subscription s : valueSubscriptions_) InventoryManager::onInventoryValueChanged.Remove(s);
    for (engine::Subscription s : capacitySubscriptions_) InventoryManager::onInventoryCapacityAdd.Remove(s);
    // The base teardown runs last: the callbacks hold references to locals of the finished test,
    // so they must be unsubscribed before anything further can raise an event.
    EngineTest::TearDown();
  }

  /// Creates the manager the way a scene does: items set while the object is inactive, then activated.
  InventoryManager& Start(ItemList items = StandardItems()) {
    engine::GameObject& go = engine::GameObject::CreateInactive("InventoryManager");
    auto& manager = go.AddComponent<InventoryManager>();
    manager.inventoryItems = std::move(items);
    go.SetActive(true);
    // Only the latest object is remembered, so a second Start without a Stop in between would
    // leave the first manager running and out of reach of Stop.
    object_ = &go;
    return manager;
  }

  /// Destroys the running manager and lets the frame end commit the store, as quitting does.
  void Stop() {
    engine::Object::Destroy(*object_);
    object_ = nullptr;
    // The instance is checked only after a frame has run. A failed ASSERT here leaves Stop but not
    // the calling test, which goes on to its next statement.
    Frames(1);
    ASSERT_EQ(InventoryManager::Instance(), nullptr) << "the old manager must be gone before the next start";
  }

  /// Subscribes to the value event until the end of the test.
  engine::Subscription OnValue(std::function<void(int, float)> callback) {
    // The handle is stored even if the test removes it itself later, so TearDown may remove the
    // same subscription a second time and Remove has to accept that.
    valueSubscriptions_.push_back(InventoryManager::onInventoryValueChanged.Add(std::move(callback)));
    return valueSubscriptions_.back();
  }
  engine::Subscription OnCapacity(std::function<void(int, float)> callback) {
    capacitySubscriptions_.push_back(InventoryManager::onInventoryCapacityAdd.Add(std::move(callback)));
    return capacitySubscriptions_.back();
  }

  /// Records every value event from now on.
  void Listen() {
    OnValue([this](int id, float value) { events.push_back({id, value}); });
  }

  // Grows for the whole test once Listen is called and is not cleared by Stop or Start.
  std::vector<ValueEvent> events;

 private:
  std::vector<engine::Subscription> valueSubscriptions_;
  std::vector<engine::Subscription> capacitySubscriptions_;
  engine::GameObject* object_ = nullptr;
};

TEST_F(InventoryManagerTest, FirstRunSavesGoldenRecordAndRaisesZeroForEachItemInAssetOrder) {
  // Subscribed before Start, since the first-run events are raised while the object is being
  // activated.
  Listen();
  InventoryManager& inventory = Start();
  EXPECT_EQ(SavedText(), kGoldenFirstRun) << "first-run record text, member order and entry order";
  EXPECT_EQ(events, (std::vector<ValueEvent>{{1, 0.f}, {2, 0.f}, {3, 0.f}, {4, 0.f}}))
      << "one value event per created entry, in the assets' order";
  EXPECT_TRUE(inventory.IsLoaded());
  EXPECT_EQ(InventoryManager::Instance(), &inventory);
}

TEST_F(InventoryManagerTest, FirstRunFollowsAssetOrderAndFloorsNegativeDefaults) {
  // Id 3 takes its first default, 7, and id 1 has -2 raised to 0. By the time the third asset is
  // reached id 3 has an entry, so 99 is not used.
  Start({Item(3, 7), Item(1, -2), Item(3, 99)});
  EXPECT_EQ(SavedText(), R"({"inventoryItemDatas":[{"id":3,"amount":7},{"id":1,"amount":0}]})")
      << "entries in asset order, a negative default floored, a repeated id not added twice";
}

TEST_F(InventoryManagerTest, SavedAmountsSurviveARestartWithoutNewEvents) {
  InventoryManager& first = Start();
  // These calls leave 0 + 5 = 5 of item 1 and 2 - 1 = 1 of item 4 for the second manager to find.
  first.AddItem(1, 5);
  first.SetItem(4, 2);
  first.UseItem(4, 1);
  Stop();

  // Listening starts only after the first manager is gone; otherwise the events of its own start
  // and changes would fill the list that is expected to stay empty.
  Listen();
  InventoryManager& second = Start();
  EXPECT_EQ(second.GetInventoryItemAmount(1), 5);
  EXPECT_EQ(second.GetInventoryItemAmount(4), 1);
  EXPECT_TRUE(events.empty()) << "items that already have entries raise nothing on start";
  EXPECT_EQ(
      SavedText(),
      R"({"inventoryItemDatas":[{"id":1,"amount":5},{"id":2,"amount":0},{"id":3,"amount":0},{"id":4,"amount":1}]})");
}

TEST_F(InventoryManagerTest, StoredRecordKeepsUnconfiguredIdsAndGainsOnlyMissingItems) {
  StoreRecord(R"({"inventoryItemDatas":[{"id":9,"amount":7},{"id":2,"amount":3}]})");
  Listen();
  InventoryManager& inventory = Start();
  EXPECT_EQ(inventory.GetInventoryItemAmount(9), 7) << "an id no longer configured keeps its amount";
  EXPECT_EQ(inventory.GetInventoryItemAmount(2), 3) << "a saved amount is not replaced by the default";
  EXPECT_EQ(
      SavedText(),
      R"({"inventoryItemDatas":[{"id":9,"amount":7},{"id":2,"amount":3},{"id":1,"amount":0},{"id":3,"amount":0},{"id":4,"amount":0}]})");
  // Stored entries keep their places, 9 then 2, and the missing ids 1, 3 and 4 follow in asset
  // order. Only these three appended entries raise an event.
  EXPECT_EQ(events, (std::vector<ValueEvent>{{1, 0.f}, {3, 0.f}, {4, 0.f}}));
  EXPECT_EQ(inventory.GetInventoryItemContainer(9), nullptr);
}

TEST_F(InventoryManagerTest, BrokenRecordLogsItsKeyAndGivesFirstRunDefaults) {
  struct Broken {
    const char* name;
    std::function<void()> store;
  };
  // Each case stores its data through a function rather than as text, because the last one puts an
  // integer under the key instead of a string.
  const std::vector<Broken> cases = {
      {"not JSON", [] { StoreRecord("{not json"); }},
      {"no list member", [] { StoreRecord("{}"); }},
      {"list not an array", [] { StoreRecord(R"({"inventoryItemDatas":5})"); }},
      {"entry without amount", [] { StoreRecord(R"({"inventoryItemDatas":[{"id":1}]})"); }},
      {"fractional amount", [] { StoreRecord(R"({"inventoryItemDatas":[{"id":1,"amount":1.5}]})"); }},
      {"amount beyond int", [] { StoreRecord(R"({"inventoryItemDatas":[{"id":1,"amount":10000000000}]})"); }},
      {"id as text", [] { StoreRecord(R"({"inventoryItemDatas":[{"id":"1","amount":2}]})"); }},
      {"an int under the key", [] { Prefs::SetInt(InventoryRecord::kKey, 5); }},
  };
  for (const Broken& c : cases) {
    SCOPED_TRACE(c.name);
    // This also deletes the set-aside copy of the previous case; if it stayed, the check for the
    // .corrupt key would pass without this case having written one.
    Prefs::DeleteAll();
    c.store();
    // A new capture per case, opened before Start, so a line logged for an earlier record cannot
    // satisfy this one.
    engine::LogCapture capture;
    InventoryManager& inventory = Start();
    EXPECT_TRUE(capture.Contains("\"InventoryPlayerData\"")) << "one log line must name the broken record's key";
    EXPECT_EQ(SavedText(), kGoldenFirstRun) << "a broken record reads as absent, so first-run defaults are written";
    EXPECT_TRUE(Prefs::HasKey("InventoryPlayerData.corrupt")) << "the broken text is kept aside, not lost";
    EXPECT_EQ(inventory.GetInventoryItemAmount(1), 0);
    // The next case needs a manager that reads the store anew, and Stop makes sure this one no
    // longer holds the instance.
    Stop();
  }
}

TEST_F(InventoryManagerTest, NegativeSavedAmountReadsAsZeroWithAWarning) {
  // Unlike a fractional or oversized amount, a negative one does not make the whole record broken;
  // just this value is replaced.
  StoreRecord(R"({"inventoryItemDatas":[{"id":1,"amount":-4}]})");
  engine::LogCapture capture;
  InventoryManager& inventory = Start();
  EXPECT_EQ(inventory.GetInventoryItemAmount(1), 0);
  EXPECT_TRUE(capture.Contains("saved amount -4 of item 1 is negative"));
  // 0 + 2 gives 2. If -4 were still held in memory, the sum would be -2 and the floor would turn
  // it into 0, so the result tells the two apart.
  inventory.AddItem(1, 2);
  EXPECT_EQ(inventory.GetInventoryItemAmount(1), 2) << "the floor applies before the next change";
}

enum class Op { Add, Set, Use };

// One call and its outcome. `expected` is optional because GetInventoryItemAmount returns 0 both
// for an empty entry and for a missing one, so a plain number could not express that no entry
// exists.
struct ChangeCase {
  const char* name;
  int start;  // amount of item 1 before the call; -1 = item 1 has no entry
  Op op;
  int id;
  int amount;
  std::optional<int> expected;  // amount of `id` after the call; nullopt = still no entry
  bool raises;
};

TEST_F(InventoryManagerTest, ChangesClampSaveThenRaiseTheStoredAmount) {
  // The extreme rows guard the arithmetic: 3 + INT_MAX does not fit in an int and must stop at
  // INT_MAX, and INT_MIN has no positive counterpart in an int, so its size cannot be taken with a
  // plain negation. Use subtracts the size of the amount, so -4 and 4 both turn 10 into 6.
  const std::vector<ChangeCase> cases = {
      {"add a negative beyond the amount floors at 0", 3, Op::Add, 1, -10, 0, true},
      {"add to an id without entry appends it", 3, Op::Add, 7, 5, 5, true},
      {"add a negative to an id without entry appends 0", 3, Op::Add, 7, -5, 0, true},
      {"add saturates at INT_MAX", 3, Op::Add, 1, INT_MAX, INT_MAX, true},
      {"add INT_MIN floors at 0", 3, Op::Add, 1, INT_MIN, 0, true},
      {"use ignores the sign", 10, Op::Use, 1, -4, 6, true},
      {"use takes away", 10, Op::Use, 1, 4, 6, true},
      {"use beyond the amount floors at 0", 10, Op::Use, 1, 11, 0, true},
      {"use of INT_MIN floors at 0", 10, Op::Use, 1, INT_MIN, 0, true},
      {"use of an id without entry does nothing", 10, Op::Use, 7, 3, std::nullopt, false},
      {"set a negative stores 0", 3, Op::Set, 3, -1, 0, true},
      {"set an id without entry appends it", 3, Op::Set, 8, 4, 4, true},
      {"set the same amount still saves and raises", 3, Op::Set, 1, 3, 3, true},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Prefs::DeleteAll();
    InventoryManager& inventory = Start();
    // The starting amount is set before the listener is added, so its event is not counted, and
    // `before` is read after it, so it holds the record exactly as the tested call finds it.
    inventory.SetItem(1, c.start);
    const std::string before = SavedText();

    std::vector<ValueEvent> seen;
    std::vector<int> savedAtRaise;
    // Captures the vectors of this loop pass by reference, so it must be removed before the pass
    // ends.
    const engine::Subscription listener = OnValue([&](int id, float value) {
      seen.push_back({id, value});
      // Reads the record back from the store instead of asking the manager, which shows what was
      // saved at the moment of the event. The -1 below means no entry was found, a value no stored
      // amount can have because amounts are floored at 0.
      auto saved = InventoryRecord::GetInventoryPlayerData();
      int amount = -1;
      if (saved)
        for (const auto& e : saved->inventoryItemDatas)
          if (e.id == id) {
            amount = e.amount;
            break;
          }
      savedAtRaise.push_back(amount);
    });
    switch (c.op) {
      case Op::Add: inventory.AddItem(c.id, c.amount); break;
      case Op::Set: inventory.SetItem(c.id, c.amount); break;
      case Op::Use: inventory.UseItem(c.id, c.amount); break;
    }

    // Looked up after the call as an optional, so an appended entry holding 0 is told apart from
    // an id that was left out.
    auto entry = inventory.GetInventoryItemPlayerData(c.id);
    ASSERT_EQ(entry.has_value(), c.expected.has_value()) << "whether the id has an entry after the call";
    if (c.expected) {
      EXPECT_EQ(entry->amount, *c.expected);
      EXPECT_EQ(inventory.GetInventoryItemAmount(c.id), *c.expected);
    } else {
      EXPECT_EQ(inventory.GetInventoryItemAmount(c.id), 0) << "an id without entry reads as 0";
      EXPECT_EQ(SavedText(), before) << "a refused use must not rewrite the record";
    }
    if (c.raises) {
      ASSERT_EQ(seen.size(), 1u) << "exactly one value event per change";
      // For INT_MAX the float is 2147483648, since a float cannot hold 2147483647. Both sides
      // round the same way, so the exact comparison still holds.
      EXPECT_EQ(seen[0], (ValueEvent{c.id, static_cast<float>(*c.expected)})) << "the event carries the new amount";
      EXPECT_EQ(savedAtRaise[0], *c.expected) << "listeners must see the record already saved";
    } else {
      EXPECT_TRUE(seen.empty());
    }
    // Removed before Stop and the next Start, whose first-run events would otherwise reach a
    // callback with references to vectors that no longer exist.
    InventoryManager::onInventoryValueChanged.Remove(listener);
    Stop();
  }
}

TEST_F(InventoryManagerTest, NewEntriesAppendAfterExistingOnesAndAreNotDuplicated) {
  InventoryManager& inventory = Start({Item(1)});
  // The first call appends id 7 with 0, not -5, so the second call makes it 2. Ids 7 and 5 then
  // stand in the order in which they were first changed, not in numeric order.
  inventory.AddItem(7, -5);
  inventory.AddItem(7, 2);
  inventory.SetItem(5, 1);
  EXPECT_EQ(SavedText(), R"({"inventoryItemDatas":[{"id":1,"amount":0},{"id":7,"amount":2},{"id":5,"amount":1}]})");
}

TEST_F(InventoryManagerTest, ListenerRemovingItselfStillLetsTheOthersHearThatChange) {
  InventoryManager& inventory = Start();
  std::vector<std::string> calls;
  // Declared ahead of the callback and captured by reference: the handle is known only once Add
  // returns, and the callback reads it later, when the event is raised.
  engine::Subscription self;
  OnValue([&](int, float) { calls.push_back("A"); });
  self = OnValue([&](int, float) {
    calls.push_back("B");
    InventoryManager::onInventoryValueChanged.Remove(self);
  });
  OnValue([&](int, float) { calls.push_back("C"); });

  inventory.AddItem(1, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C"})) << "removal mid-raise must not skip the next listener";
  // Cleared so that the second list shows only who hears the second change.
  calls.clear();
  inventory.AddItem(1, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "C"})) << "a removed listener hears no later change";
}

TEST_F(InventoryManagerTest, ListenerOfAGoneOwnerIsSkipped) {
  InventoryManager& inventory = Start();
  int heard = 0;
  {
    // The subscription is tied to this object's lifetime and nothing removes it by hand. When the
    // inner scope ends the owner is destroyed, so of the two changes only the first is heard.
    engine::Trackable owner;
    InventoryManager::onInventoryValueChanged.Add(&owner, [&](int, float) { ++heard; });
    inventory.AddItem(2, 1);
  }
  inventory.AddItem(2, 1);
  EXPECT_EQ(heard, 1);
}

TEST_F(InventoryManagerTest, ListenerThatChangesTheInventoryAgainIsSavedToo) {
  InventoryManager& inventory = Start();
  // A listener that grants a bonus item whenever land deeds change appends to the record while
  // the outer change is still being reported.
  OnValue([&](int id, float) {
    // The nested AddItem raises the same event for id 9 and enters this callback again; the test
    // for id 1 is what ends the recursion.
    if (id == 1) inventory.AddItem(9, 3);
  });
  inventory.AddItem(1, 2);
  EXPECT_EQ(inventory.GetInventoryItemAmount(1), 2);
  EXPECT_EQ(inventory.GetInventoryItemAmount(9), 3);
  auto saved = InventoryRecord::GetInventoryPlayerData();
  ASSERT_TRUE(saved.has_value());
  // Four configured items and the bonus entry at the end. The saved record holds the outer change
  // to item 1 as well as the nested append, so neither save has undone the other.
  ASSERT_EQ(saved->inventoryItemDatas.size(), 5u);
  EXPECT_EQ(saved->inventoryItemDatas[0].amount, 2);
  EXPECT_EQ(saved->inventoryItemDatas[4].id, 9);
}

TEST_F(InventoryManagerTest, CapacityEventReachesItsListenersOnlyWhenRaised) {
  InventoryManager& inventory = Start();
  std::vector<ValueEvent> capacity;
  InventoryManager::RaiseOnInventoryCapacityAdd(2, 1.f);  // no listener yet: nothing to do, nothing breaks
  OnCapacity([&](int id, float value) { capacity.push_back({id, value}); });
  inventory.AddItem(2, 4);
  inventory.SetWaterCapacity(20.f);
  EXPECT_TRUE(capacity.empty()) << "item changes and capacity changes do not raise the capacity event";
  // The raise is a static call with the id and amount given by the caller; the manager's own
  // capacity is neither read nor changed by this test's call.
  InventoryManager::RaiseOnInventoryCapacityAdd(2, 5.5f);
  EXPECT_EQ(capacity, (std::vector<ValueEvent>{{2, 5.5f}}));
}

TEST_F(InventoryManagerTest, WaterCapacityAgainstWaterHeld) {
  // `whole` is the capacity as an int, `remaining` is that minus the water held, and `canCollect`
  // is checked separately because it does not follow from `remaining`.
  struct WaterCase {
    float capacity;
    int water;
    int whole;
    int remaining;
    bool canCollect;
  };
  // With 10.5 and 10 held, the whole capacity is 10 and 0 remains, yet water can be collected
  // because 10 is still below 10.5. Rounding is toward zero, so -3.7 gives -3 and not -4. In the
  // last row the capacity is already INT_MIN, and taking 5 more away must stay there instead of
  // overflowing.
  const std::vector<WaterCase> cases = {
      {12.9f, 0, 12, 12, true},
      {10.f, 15, 10, -5, false},
      {10.5f, 10, 10, 0, true},
      {10.f, 10, 10, 0, false},
      {0.f, 0, 0, 0, false},
      {-3.7f, 0, -3, -3, false},
      {3e9f, 0, INT_MAX, INT_MAX, true},
      {-3e9f, 5, INT_MIN, INT_MIN, false},
  };
  InventoryManager& inventory = Start();
  for (const WaterCase& c : cases) {
    SCOPED_TRACE("capacity " + std::to_string(c.capacity) + ", water " + std::to_string(c.water));
    // Both inputs are overwritten for every row, so one manager serves all of them without a
    // restart.
    inventory.SetWaterCapacity(c.capacity);
    inventory.SetItem(2, c.water);
    EXPECT_EQ(inventory.GetWaterCapacity(), c.whole) << "capacity truncates toward zero and saturates at int range";
    EXPECT_EQ(inventory.GetRemainingWaterCapacity(), c.remaining) << "remaining is not floored at 0";
    EXPECT_EQ(inventory.CanCollectWater(), c.canCollect);
  }
}

TEST_F(InventoryManagerTest, MissingWaterEntryCountsAsNone) {
  // Only item 1 is configured, so id 2 has no entry and the capacity of 5 is reduced by 0.
  InventoryManager& inventory = Start({Item(1)});
  inventory.SetWaterCapacity(5.f);
  EXPECT_EQ(inventory.GetRemainingWaterCapacity(), 5);
  EXPECT_TRUE(inventory.CanCollectWater());
  EXPECT_FALSE(inventory.GetInventoryItemPlayerData(2).has_value()) << "reading water must not create its entry";
}

TEST_F(InventoryManagerTest, NonFiniteWaterCapacityIsRefusedWithALogLine) {
  InventoryManager& inventory = Start();
  inventory.SetWaterCapacity(8.5f);
  // The capture is made inside the loop, so the count of 1 applies to each bad value on its own.
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    engine::LogCapture capture;
    inventory.SetWaterCapacity(bad);
    EXPECT_EQ(capture.Count("water capacity must be finite"), 1);
    // WaterCapacity returns the stored float with its fraction, whereas GetWaterCapacity would
    // give the whole number 8.
    EXPECT_EQ(inventory.WaterCapacity(), 8.5f) << "the last valid capacity is kept";
  }
}

TEST_F(InventoryManagerTest, ContainersAreTheFirstAssetOfEachIdAndEmptyAssetsAreSkipped) {
  auto first = Item(3);
  auto second = Item(3, 50);
  engine::LogCapture capture;
  // Positions count from 0 and include the empty asset, which is why the log names position 1. It
  // is passed over without ending the setup, as the later Item(4) is still found.
  InventoryManager& inventory = Start({first, nullptr, second, Item(4)});
  // Shared pointers compare by address, so this demands the first object itself and not just one
  // with id 3.
  EXPECT_EQ(inventory.GetInventoryItemContainer(3), first);
  EXPECT_NE(inventory.GetInventoryItemContainer(4), nullptr);
  EXPECT_EQ(inventory.GetInventoryItemContainer(1), nullptr);
  EXPECT_EQ(inventory.GetInventoryItemAmount(3), 0) << "the first asset's default is the one used";
  EXPECT_TRUE(capture.Contains("item asset at position 1 is empty"));
}

TEST_F(InventoryManagerTest, FixedNamesDoNotReadTheAssets) {
  // No manager is started here: the names come from a static function. Ids on either side of the
  // range 1 to 4 give empty text.
  const std::vector<std::pair<int, std::string>> names = {
      {0, ""}, {1, "Land Deed"}, {2, "Water"}, {3, "Electricity"}, {4, "Coal"}, {5, ""}, {-1, ""}};
  for (const auto& [id, name] : names) EXPECT_EQ(InventoryManager::GetInventoryName(id), name) << "id " << id;
}

TEST_F(InventoryManagerTest, LastCollectedValuesStartAtZeroEachRun) {
  InventoryManager& first = Start();
  // These values are not part of the saved record, so although the store survives Stop, the next
  // manager begins with zeros.
  first.SetLastCollectedItemId(4);
  first.SetLastCollectedItemCount(12);
  first.SetLastCapacityIncraseAmount(3.f);
  Stop();
  InventoryManager& second = Start();
  EXPECT_EQ(second.LastCollectedItemId(), 0);
  EXPECT_EQ(second.LastCollectedItemCount(), 0);
  EXPECT_EQ(second.LastCapacityIncraseAmount(), 0.f);
  EXPECT_EQ(second.WaterCapacity(), 0.f);
}

}  // namespace
}  // namespace game
