// A bare engine with an in-memory store, 2D physics and the shared object pool, for the drill
// game's parts; plus a small tile template of real clusters.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Templates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SqlitePreferenceStore.h"
#include "engine/render/SpriteGenerator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "game/foundation/managers/CameraCache.h"
#include "game/foundation/managers/ObjectPool.h"
#include "game/foundation/save/PlayerPersistantData.h"
#include "game/foundation/save/PlayerPrefbsHelper.h"
#include "game/foundation/util/Random.h"
#include "game/minigames/drill/Cluster.h"
#include "game/minigames/drill/DrillLayers.h"
#include "game/minigames/drill/Tile.h"
#include "game/minigames/drill/TileManager.h"

namespace game::testing {

// Starts a small engine run for each test, builds the object pool in it, and takes everything down
// again so that static state does not pass between tests. RegisterTile stores a builder for tiles;
// MakeStrip registers it, points a TileManager at the template and runs one frame, so the strip
// has filled its window on return. Derived fixtures that override SetUp must call this one first,
// since their objects need the run and the pool. Objects belong to the running engine, so
// references to them end when the run stops or restarts.
class DrillTest : public ::testing::Test {
 protected:
  static constexpr const char* kTilePath = "Test/Drill/Tile";

  void SetUp() override {
    // A run left over from an earlier test must end before its store and static helpers are
    // replaced.
    engine::Runtime::Stop();
    // The test's save outlives its runs, as the disk does between two visits.
    engine::Prefs::Install(engine::SqlitePreferenceStore::Open(":memory:"));
    PlayerPrefbsHelper::ResetForTesting();
    PlayerPersistantData::ResetForTesting();
    CameraCache::ClearCaches();
    StartRun();
    Random::InitState(7);
    // The host stays inactive until the mode is set, so the pool wakes with CallManually already
    // in place.
    engine::GameObject& host = engine::GameObject::CreateInactive("ObjectPool");
    pool_ = &host.AddComponent<ObjectPool>();
    pool_->startupPoolMode = ObjectPool::StartupPoolMode::CallManually;
    host.SetActive(true);
  }
  /// A run with an empty first scene, input and the 2D world; the store stays.
  static void StartRun() {
    engine::RunSettings run;
    run.scenes = [] { engine::SceneManager::Instance().Register("Loading", [](engine::Scene&) {}); };
    run.firstScene = "Loading";
    run.systems = engine::Systems::Input | engine::Systems::Physics2D;
    engine::Runtime::Start(std::move(run));
  }
  void TearDown() override {
    // The run stops first, while templates and the store still exist for objects that use them as
    // they go; the store is removed last.
    engine::Runtime::Stop();
    engine::Templates::Clear();
    engine::Physics2D::ResetSettings();
    PlayerPrefbsHelper::ResetForTesting();
    PlayerPersistantData::ResetForTesting();
    CameraCache::ClearCaches();
    engine::Prefs::Install(nullptr);
  }
  // By default 60 frames make one second, so tests write times as frame counts.
  void Frames(int n, double dt = 1.0 / 60.0) { engine::Engine::Instance().Frames(n, dt); }

  /// A tile of `clusters` clusters in one row, `height` units tall (its root's y scale).
  static void RegisterTile(int clusters, float height) {
    // The builder is kept and called after RegisterTile has returned, so it captures its two
    // arguments by value.
    engine::Templates::Register(kTilePath, [clusters, height](engine::Transform* parent) -> engine::GameObject& {
      engine::GameObject& root = engine::GameObject::Create("Tile", parent);
      // The scale turns local offsets into world ones: at height 3 the clusters at -0.5 sit 1.5
      // below the root and the floor at -1 sits 3 below.
      root.transform().SetLocalScale({height, height, 1.0f});
      auto& tile = root.AddComponent<Tile>();
      engine::GameObject& holder = engine::GameObject::Create("Clusters", &root.transform());
      for (int i = 0; i < clusters; ++i) {
        engine::GameObject& go = engine::GameObject::Create("Cluster_" + std::to_string(i), &holder.transform());
        // Centres are 0.3 apart and boxes 0.2 wide, which leaves a gap of 0.1: three clusters
        // stand at -0.5, -0.2 and 0.1.
        go.transform().SetLocalPosition({-0.5f + 0.3f * static_cast<float>(i), -0.5f, 0.0f});
        go.SetLabel(kClusterLabel);
        go.AddComponent<engine::SpriteRenderer>().SetSprite(engine::SpriteGenerator::Get("Shape/Square"));
        auto& body = go.AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Kinematic);
        body.SetGravityScale(0.0f);
        auto& outline = go.AddComponent<engine::BoxCollider2D>(glm::vec2(0.2f, 0.2f));
        auto& lump = go.AddComponent<engine::CircleCollider2D>();
        lump.SetRadius(0.08f);
        // The circle starts disabled because an intact cluster uses the box; a broken one has the
        // two swapped.
        lump.SetEnabled(false);
        auto& cluster = go.AddComponent<Cluster>();
        cluster.rigidbody2D = &body;
        cluster.polygonCollider = &outline;
        cluster.breakedCollider = &lump;
        cluster.breakedColors = {engine::Color(0.2f, 0.2f, 0.2f)};
        // Position in this list is the index of the cluster's record in the row's debrisStates.
        tile.clusters.emplace_back(&cluster);
      }
      engine::GameObject& floor = engine::GameObject::Create("BottomBoundary", &root.transform());
      floor.transform().SetLocalPosition({0.0f, -1.0f, 0.0f});
      floor.SetLabel(kBoundaryLabel);
      floor.AddComponent<engine::BoxCollider2D>(glm::vec2(2.0f, 0.04f));
      tile.bottomBoundary = &floor;
      engine::GameObject& label =
          engine::GameObject::Create<engine::ui::RectTransform>("DepthLabel", &root.transform());
      auto& canvas = label.AddComponent<engine::ui::Canvas>();
      canvas.SetRenderMode(engine::ui::RenderMode::WorldSpace);
      tile.canvas = &canvas;
      engine::GameObject& text = engine::GameObject::Create<engine::ui::RectTransform>("Text", &label.transform());
      tile.heightText = &text.AddComponent<engine::ui::Text>();
      return root;
    });
  }

  /// A strip at the origin over the tile template; started by the next frame.
  TileManager& MakeStrip(int clusters = 3, float height = 3.0f, int window = 5) {
    RegisterTile(clusters, height);
    engine::GameObject& go = engine::GameObject::CreateInactive("TileStrip");
    auto& strip = go.AddComponent<TileManager>();
    strip.tileTemplate = engine::Templates::Get(kTilePath);
    strip.initTileCount = window;
    strip.tileCountForPool = window + 1;
    strip.singleTileDirtCount = clusters;
    go.SetActive(true);
    Frames(1);
    return strip;
  }

  ObjectPool* pool_ = nullptr;
};

}  // namespace game::testing
