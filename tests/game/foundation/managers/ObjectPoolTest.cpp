// Object pool: creation, spawning, recycling and idle copies destroyed meanwhile.
#include "game/foundation/managers/ObjectPool.h"

#include <gtest/gtest.h>

#include "engine/assets/Templates.h"
#include "engine/core/SceneManager.h"

#include "tests/engine/EngineTestFixture.h"

namespace game {
namespace {

// Checks that ObjectPool makes idle copies of a template, hands them out, takes them back, and
// keeps its counts right when copies are destroyed outside it. CreatePool adds idle copies, Spawn
// moves one to the spawned side and Recycle moves it back; CountPooled and CountSpawned show the
// two sides. The fixture registers one template and a pool that starts empty, so a test sets up
// the copies it needs. Templates are registered for the whole program, so TearDown clears them.
struct Marker : engine::Component {
  int enables = 0;
  void OnEnable() override { ++enables; }
};

class ObjectPoolTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Templates::Register("Test/Coin", [](engine::Transform* parent) -> engine::GameObject& {
      engine::GameObject& go = engine::GameObject::Create("Coin", parent);
      go.AddComponent<Marker>();
      return go;
    });
    coin_ = engine::Templates::Get("Test/Coin");
    engine::GameObject& host = engine::GameObject::CreateInactive("ObjectPool");
    pool_ = &host.AddComponent<ObjectPool>();
    // Chosen before activation, so waking the pool makes no copies. The startup test fills the
    // list later and calls CreateStartupPools itself.
    pool_->startupPoolMode = ObjectPool::StartupPoolMode::CallManually;
    host.SetActive(true);
  }
  void TearDown() override {
    engine::Templates::Clear();
    EngineTest::TearDown();
  }
  std::shared_ptr<const engine::Template> coin_;
  ObjectPool* pool_ = nullptr;
};

TEST_F(ObjectPoolTest, CreatePoolMakesInactiveCopiesOnceAndSpawnReusesThem) {
  pool_->CreatePool(coin_, 3);
  pool_->CreatePool(coin_, 5);
  EXPECT_EQ(pool_->CountPooled(coin_), 3) << "a second CreatePool for one template makes no copies";
  engine::Transform& parent = engine::GameObject::Create("Parent").transform();
  engine::GameObject* a = pool_->Spawn(coin_, &parent, {1, 2, 3});
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->activeInHierarchy());
  EXPECT_EQ(a->transform().parent(), &parent);
  EXPECT_EQ(a->transform().localPosition(), glm::vec3(1, 2, 3));
  EXPECT_EQ(pool_->CountPooled(coin_), 2);
  EXPECT_TRUE(pool_->IsSpawned(*a));

  // The idle count runs 3, then 2 after the spawn, 3 after this recycle and 2 after the next
  // spawn: the copy rejoins the idle ones and is not replaced by a new one.
  pool_->Recycle(*a);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(pool_->CountPooled(coin_), 3);
  EXPECT_EQ(pool_->CountSpawned(coin_), 0);
  engine::GameObject* again = pool_->Spawn(coin_);
  EXPECT_NE(again, nullptr);
  EXPECT_EQ(pool_->CountPooled(coin_), 2);
}

TEST_F(ObjectPoolTest, EmptyPoolGrowsAndUnpooledCopiesAreDestroyedOnRecycle) {
  // A pool of size 0 is still a pool. Spawn finds nothing idle, makes a copy, and the pool tracks
  // it as spawned.
  pool_->CreatePool(coin_, 0);
  engine::GameObject* grown = pool_->Spawn(coin_);
  ASSERT_NE(grown, nullptr);
  EXPECT_TRUE(pool_->IsSpawned(*grown));

  engine::Templates::Register("Test/Loose", [](engine::Transform* parent) -> engine::GameObject& {
    return engine::GameObject::Create("Loose", parent);
  });
  auto loose = engine::Templates::Get("Test/Loose");
  // CreatePool was never called for this template. Spawn still returns a copy, but it belongs to
  // no pool, so Recycle destroys it where a pooled one would be put aside.
  engine::GameObject* copy = pool_->Spawn(loose);
  ASSERT_NE(copy, nullptr);
  engine::Handle<engine::GameObject> h(copy);
  pool_->Recycle(*copy);
  Frames(1);
  EXPECT_FALSE(h.IsAlive()) << "a copy the pool did not hand out is destroyed";
}

TEST_F(ObjectPoolTest, IdleCopyDestroyedMeanwhileIsForgottenAndSkippedBySpawn) {
  pool_->CreatePool(coin_, 3);
  std::vector<engine::GameObject*> idle = pool_->GetPooled(coin_);
  ASSERT_EQ(idle.size(), 3u);
  // Taken before the destruction below, to compare with what Spawn returns: once idle[0] is gone,
  // idle[1] is the next in line.
  engine::Handle<engine::GameObject> second(idle[1]);
  // Gone at once, without a frame and without a call to the pool, so the count has to drop from 3
  // to 2 by the pool's own check.
  engine::Object::DestroyImmediate(*idle[0]);  // the front of the idle list
  EXPECT_EQ(pool_->CountPooled(coin_), 2) << "a destroyed idle copy is no longer counted";
  EXPECT_EQ(pool_->CountAllPooled(), 2);
  engine::GameObject* spawned = pool_->Spawn(coin_);
  ASSERT_NE(spawned, nullptr);
  EXPECT_EQ(spawned, second.Get()) << "the next live idle copy is handed out, none is made";
  EXPECT_EQ(pool_->CountPooled(coin_), 1);

  // A copy asked to go this frame is still there, but it is not handed out again.
  engine::Object::Destroy(*pool_->GetPooled(coin_).front());
  // The only idle copy left is waiting to be destroyed, so Spawn has to make a new one. The frame
  // below carries out the destruction and shows that the new copy is not the one that goes.
  engine::GameObject* fresh = pool_->Spawn(coin_);
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(fresh->IsDestroyPending());
  Frames(1);
  EXPECT_TRUE(engine::Handle<engine::GameObject>(fresh).IsAlive());
}

TEST_F(ObjectPoolTest, GetPooledAndGetSpawnedFillAGivenListOrAppendToIt) {
  pool_->CreatePool(coin_, 3);
  engine::GameObject* a = pool_->Spawn(coin_);
  // Starts with four stale entries to make the emptying visible: three made less one spawned
  // leaves 2, where appending would give 6.
  std::vector<engine::GameObject*> list{a, a, a, a};
  EXPECT_EQ(&pool_->GetPooled(coin_, list), &list) << "the given list is returned";
  EXPECT_EQ(list.size(), 2u) << "emptied first";
  // With true the list is kept: the two idle copies stay in front and the one spawned copy follows
  // at index 2, making 3.
  pool_->GetSpawned(coin_, list, true);
  ASSERT_EQ(list.size(), 3u) << "appended";
  EXPECT_EQ(list[2], a);
  EXPECT_EQ(pool_->GetSpawned(coin_), std::vector<engine::GameObject*>{a});
  // Same contents but a different object, and it finds no pool: pools are told apart by the
  // template object, not by what it holds.
  auto loose = std::make_shared<engine::Template>(*coin_);
  EXPECT_TRUE(pool_->GetPooled(loose).empty()) << "a template without a pool has no copies";
  EXPECT_TRUE(pool_->GetSpawned(loose).empty());
}

TEST_F(ObjectPoolTest, CopiesDestroyedWithTheirSceneAreForgottenAndIdleCopiesOutliveTheSwap) {
  engine::SceneManager::Instance().Register("Visit", [](engine::Scene&) { engine::GameObject::Create("VisitRoot"); });
  pool_->CreatePool(coin_, 2);
  for (int visit = 0; visit < 3; ++visit) {
    SCOPED_TRACE(visit);
    auto load = engine::SceneManager::Instance().LoadSceneAsync("Visit");
    ASSERT_NE(load, nullptr);
    while (!load->isDone()) Frames(1);
    engine::Scene* scene = engine::SceneManager::Instance().GetSceneByName("Visit");
    ASSERT_NE(scene, nullptr);
    engine::Transform& root = scene->GetRootGameObjects().front()->transform();
    // Five copies are handed out into the visited scene; one comes back before it goes.
    std::vector<engine::GameObject*> out;
    // The first visit uses the 2 idle copies and makes 3 more; later visits find only the 1 that
    // came back and make 4. Placing them under root puts them into the visited scene, so those
    // still out are destroyed with it.
    for (int i = 0; i < 5; ++i) out.push_back(pool_->Spawn(coin_, &root));
    // Must come before the unload: recycling moves the copy out of the visited scene into the
    // pool's own. Left under root, it would go with the other four.
    pool_->Recycle(*out[0]);
    auto unload = engine::SceneManager::Instance().UnloadSceneAsync("Visit");
    ASSERT_NE(unload, nullptr);
    while (!unload->isDone()) Frames(1);

    EXPECT_EQ(pool_->CountSpawned(coin_), 0) << "copies that went with their scene are forgotten";
    EXPECT_EQ(pool_->GetSpawned(coin_).size(), 0u);
    // The pool keeps the copy that came back; the ones it made for the visit went with it.
    ASSERT_EQ(pool_->CountPooled(coin_), 1);
    engine::GameObject* idle = pool_->GetPooled(coin_).front();
    EXPECT_FALSE(idle->activeSelf());
    EXPECT_EQ(&idle->scene(), &pool_->gameObject().scene()) << "idle copies wait in the pool's own scene";
  }
}

TEST_F(ObjectPoolTest, StartupPoolsAreMadeOnceAndReportLoadedEachTime) {
  pool_->startupPools = {{2, coin_}};
  pool_->CreateStartupPools();
  // The second call must add nothing; another batch of 2 would bring the count to 4.
  pool_->CreateStartupPools();
  EXPECT_EQ(pool_->CountPooled(coin_), 2);
  EXPECT_TRUE(pool_->IsLoaded());
}

}  // namespace
}  // namespace game
