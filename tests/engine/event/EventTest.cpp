// Static events and listener lists: order, duplicates, removal during a notice and owners.
#include "engine/event/Event.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Owner.h"
#include "engine/event/ListenerList.h"

#include "tests/engine/EngineTestFixture.h"

namespace engine {
namespace {

// Checks the two subscription containers, ListenerList and Event, by having callbacks write to a
// journal and comparing it with the expected calls in order. ListenerList refuses equal entries
// and can be walked live with Invoke or from its starting state with InvokeSnapshot, while Event
// keeps duplicates and raises over the list as it was. Listeners derive from Trackable, which lets
// entries of destroyed owners be skipped. Tests clear the journal between notices when they want
// to see one notice alone.
struct Listener : Trackable {
  std::string name;
  std::vector<std::string>* journal = nullptr;
  ListenerList<int>* list = nullptr;
  bool removeSelf = false;
  explicit Listener(std::string n, std::vector<std::string>* j) : name(std::move(n)), journal(j) {}
  void OnValue(int v) {
    journal->push_back(name + ":" + std::to_string(v));
    // The journal is written first, so the call is recorded even though the listener then leaves
    // the list in the middle of the walk.
    if (removeSelf && list) list->Remove(this, &Listener::OnValue);
  }
};

TEST(EventListenerList, AddsOnlyWhenAbsentAndNotifiesInOrder) {
  std::vector<std::string> j;
  Listener a("a", &j), b("b", &j);
  ListenerList<int> list;
  EXPECT_TRUE(list.Add(&a, &Listener::OnValue));
  // Entries are equal when both the object and the method match; b with the same method is
  // accepted below.
  EXPECT_FALSE(list.Add(&a, &Listener::OnValue)) << "an equal entry must not be added twice";
  EXPECT_TRUE(list.Add(&b, &Listener::OnValue));
  list.Invoke(7);
  EXPECT_EQ(j, (std::vector<std::string>{"a:7", "b:7"}));
  EXPECT_TRUE(list.Remove(&a, &Listener::OnValue));
  EXPECT_FALSE(list.Remove(&a, &Listener::OnValue));
  j.clear();
  list.Invoke(8);
  EXPECT_EQ(j, (std::vector<std::string>{"b:8"}));
}

TEST(EventListenerList, ListenerRemovingItselfMakesTheNextOneMissThatNotice) {
  std::vector<std::string> j;
  ListenerList<int> list;
  Listener a("a", &j), b("b", &j), c("c", &j);
  a.list = &list;
  a.removeSelf = true;
  list.Add(&a, &Listener::OnValue);
  list.Add(&b, &Listener::OnValue);
  list.Add(&c, &Listener::OnValue);
  list.Invoke(1);
  // Removal shifts b into a's position; the walk goes on at the next index.
  EXPECT_EQ(j, (std::vector<std::string>{"a:1", "c:1"}));
  j.clear();
  // With a gone, b and c sit at indices 0 and 1 and nothing shifts during the walk, so both are
  // reached.
  list.Invoke(2);
  EXPECT_EQ(j, (std::vector<std::string>{"b:2", "c:2"}));
}

TEST(EventListenerList, ASnapshotNoticeReachesEveryoneRegisteredWhenItStarts) {
  std::vector<std::string> j;
  ListenerList<int> list;
  Listener a("a", &j), b("b", &j), c("c", &j);
  a.list = &list;
  a.removeSelf = true;
  list.Add(&a, &Listener::OnValue);
  list.Add(&b, &Listener::OnValue);
  list.InvokeSnapshot(1);
  EXPECT_EQ(j, (std::vector<std::string>{"a:1", "b:1"})) << "a removing itself must not hide the notice from b";
  // A listener removed by an earlier one before its turn is skipped; one added meanwhile waits.
  struct Remover : Trackable {
    ListenerList<int>* list;
    Listener* victim;
    Listener* newcomer;
    void OnValue(int) {
      // On the second notice b is already gone and c already present, so neither call changes the
      // list.
      list->Remove(victim, &Listener::OnValue);
      list->Add(newcomer, &Listener::OnValue);
    }
  } remover;
  ListenerList<int> other;
  // These pointers have no initial values and must be set before the first notice.
  remover.list = &other;
  remover.victim = &b;
  remover.newcomer = &c;
  // The remover has to come before b, so that b is taken out while its turn is still ahead.
  other.Add(&remover, &Remover::OnValue);
  other.Add(&b, &Listener::OnValue);
  j.clear();
  other.InvokeSnapshot(2);
  EXPECT_TRUE(j.empty()) << "b was removed before its turn and c came after the start";
  other.InvokeSnapshot(3);
  EXPECT_EQ(j, (std::vector<std::string>{"c:3"}));
}

TEST(EventListenerList, EntriesOfDestroyedOwnersAreSkipped) {
  std::vector<std::string> j;
  ListenerList<int> list;
  // Held by pointer so that the test can end its life while the entry is still in the list.
  auto gone = std::make_unique<Listener>("gone", &j);
  Listener kept("kept", &j);
  list.Add(gone.get(), &Listener::OnValue);
  list.Add(&kept, &Listener::OnValue);
  gone.reset();
  list.Invoke(3);
  EXPECT_EQ(j, (std::vector<std::string>{"kept:3"}));
  EXPECT_EQ(list.Count(), 1u) << "dead entries are pruned after the notice";
}

TEST(EventStatic, KeepsDuplicatesAndRemovesTheLastEqualOne) {
  std::vector<std::string> j;
  Listener a("a", &j);
  Event<int> ev;
  ev.Add(&a, &Listener::OnValue);
  ev.Add(&a, &Listener::OnValue);
  ev.Raise(1);
  EXPECT_EQ(j.size(), 2u);
  // One call takes out one of the two equal entries, so the next raise is heard once.
  ev.Remove(&a, &Listener::OnValue);
  j.clear();
  ev.Raise(2);
  EXPECT_EQ(j, (std::vector<std::string>{"a:2"}));
}

TEST(EventStatic, RaiseUsesTheListAsItWasAndSkipsRemovedEntries) {
  Event<> ev;
  std::vector<std::string> j;
  // Declared ahead of the first callback, which captures it by reference, and filled in below
  // before anything is raised.
  Subscription second;
  ev.Add([&] {
    j.push_back("first");
    ev.Remove(second);
    // Each raise adds one more late entry. The second raise therefore starts with "first" and one
    // "added-late"; the one added during it waits for a third.
    ev.Add([&] { j.push_back("added-late"); });
  });
  second = ev.Add([&] { j.push_back("second"); });
  ev.Raise();
  EXPECT_EQ(j, (std::vector<std::string>{"first"}));
  j.clear();
  ev.Raise();
  EXPECT_EQ(j, (std::vector<std::string>{"first", "added-late"}));
}

TEST(EventStatic, ClearAndRemoveAllOfTakeEveryMatchingEntry) {
  std::vector<std::string> j;
  Listener a("a", &j), b("b", &j);
  Event<int> ev;
  // The owners alternate as a, b, a, b, a, b, so removing a's entries has to work around those of
  // b and leave all three.
  for (int i = 0; i < 3; ++i) {
    ev.Add(&a, &Listener::OnValue);
    ev.Add(&b, &Listener::OnValue);
  }
  ev.RemoveAllOf(&a);
  ev.Raise(1);
  EXPECT_EQ(j, (std::vector<std::string>{"b:1", "b:1", "b:1"})) << "every entry of the owner must go";
  ev.Clear();
  j.clear();
  ev.Raise(2);
  EXPECT_TRUE(j.empty());
  EXPECT_EQ(ev.Count(), 0u);
}

// Uses the engine fixture because the test creates a GameObject and runs a frame.
class EventOwners : public testing::EngineTest {};

TEST_F(EventOwners, SubscriptionBoundToAGameObjectIsSkippedAfterItsDestruction) {
  struct Hearer : Component {
    int heard = 0;
    void OnPing() { ++heard; }
  };
  Event<> ping;
  GameObject& go = GameObject::Create("Hearer");
  auto& h = go.AddComponent<Hearer>();
  ping.Add(&h, &Hearer::OnPing);
  ping.Raise();
  EXPECT_EQ(h.heard, 1);
  Object::Destroy(go);
  // The frame lets the destruction take place before the next raise.
  Frames(1);
  ping.Raise();  // under ASan this would be a use after free if the entry were called
  // h is gone by now and heard can't be read, so the empty list is the evidence.
  EXPECT_EQ(ping.Count(), 0u);
}

}  // namespace
}  // namespace engine
