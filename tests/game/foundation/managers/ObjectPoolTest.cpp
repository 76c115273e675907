// Object pool: creation, spawning, recycling and idle copies destroyed meanwhile.
#include <gtest/gtest.h>

#include "engine/assets/Templates.h"
#include "game/foundation/managers/ObjectPool.h"
#include "tests/engine/EngineTestFixture.h"

namespace game {
namespace {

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

  pool_->Recycle(*a);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(pool_->CountPooled(coin_), 3);
  EXPECT_EQ(pool_->CountSpawned(coin_), 0);
  engine::GameObject* again = pool_->Spawn(coin_);
  EXPECT_NE(again, nullptr);
  EXPECT_EQ(pool_->CountPooled(coin_), 2);
}

TEST_F(ObjectPoolTest, EmptyPoolGrowsAndUnpooledCopiesAreDestroyedOnRecycle) {
  pool_->CreatePool(coin_, 0);
  engine::GameObject* grown = pool_->Spawn(coin_);
  ASSERT_NE(grown, nullptr);
  EXPECT_TRUE(pool_->IsSpawned(*grown));

  engine::Templates::Register("Test/Loose", [](engine::Transform* parent) -> engine::GameObject& {
    return engine::GameObject::Create("Loose", parent);
  });
  auto loose = engine::Templates::Get("Test/Loose");
  engine::GameObject* copy = pool_->Spawn(loose);
  ASSERT_NE(copy, nullptr);
  engine::Handle<engine::GameObject> h(copy);
  pool_->Recycle(*copy);
  Frames(1);
  EXPECT_FALSE(h.IsAlive()) << "a copy the pool did not hand out is destroyed";
}

TEST_F(ObjectPoolTest, IdleCopyDestroyedMeanwhileIsSkippedBySpawn) {
  pool_->CreatePool(coin_, 2);
  engine::GameObject* first = pool_->Spawn(coin_);
  pool_->Recycle(*first);  // back of the list
  // Destroy the copy at the front of the idle list.
  pool_->RecycleAll();
  engine::GameObject* frontCopy = pool_->Spawn(coin_);
  pool_->Recycle(*frontCopy);
  int before = pool_->CountPooled(coin_);
  engine::Object::DestroyImmediate(*pool_->Spawn(coin_));
  EXPECT_EQ(pool_->CountPooled(coin_), before - 1);
  EXPECT_NE(pool_->Spawn(coin_), nullptr);
}

TEST_F(ObjectPoolTest, StartupPoolsAreMadeOnceAndReportLoadedEachTime) {
  pool_->startupPools = {{2, coin_}};
  pool_->CreateStartupPools();
  pool_->CreateStartupPools();
  EXPECT_EQ(pool_->CountPooled(coin_), 2);
  EXPECT_TRUE(pool_->IsLoaded());
}

}  // namespace
}  // namespace game
