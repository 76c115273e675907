// Camera tuning asset, the set-up's choice per device, the town's set-up contents and the scene manager.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

#include "game/foundation/managers/ManagerInstanceLoader.h"
#include "game/town/model/Tovren.h"

#include "tests/game/town/camera/TownCameraTestFixture.h"

namespace game {
namespace {

// Adds two things to the shared camera fixture: camera tunings made in memory, and a resource
// cache emptied after each test. The tests go from the tuning asset through the choice per device
// to the finished town set-up and the scene manager.
class TownCameraSetup : public testing::TownCameraTest {
 protected:
  void TearDown() override {
    // Assets loaded under the test paths would otherwise stay cached for the tests that follow.
    engine::Resources::ClearCache();
    TownCameraTest::TearDown();
  }
  // Builds a tuning without going through the resource loader. The zoom speed only makes the
  // tunings differ; the tests compare pointers to tell which one was chosen.
  static std::shared_ptr<const CameraMovementConfig> ConfigFor(DeviceType device, float zoomSpeed) {
    auto config = std::make_shared<CameraMovementConfig>();
    config->deviceType = device;
    config->zoomSpeed = zoomSpeed;
    return config;
  }
};

TEST_F(TownCameraSetup, AnAbsentFieldKeepsItsDefaultAndBadRangesAreRefusedWithTheirField) {
  // In an empty object every field is absent, so all values checked below must be the class
  // defaults.
  engine::Resources::RegisterJson("Test/CameraDefaults", nlohmann::json::object());
  auto defaults = engine::Resources::Load<CameraMovementConfig>("Test/CameraDefaults");
  ASSERT_NE(defaults, nullptr);
  EXPECT_EQ(defaults->deviceType, DeviceType::Editor_Device);
  EXPECT_FLOAT_EQ(defaults->inertiaDecay, 0.95f);
  EXPECT_FLOAT_EQ(defaults->minZoom, 4.5f);
  EXPECT_FLOAT_EQ(defaults->maxZoom, 10.0f);
  EXPECT_EQ(defaults->zoomMaxBounds, glm::vec2(1, 1));
  EXPECT_FALSE(defaults->canZoomToInputPos);

  // Each entry sets only the fields that make it invalid and leaves the rest at their defaults.
  // The limits themselves are refused too: a minZoom of 0 and an inertiaDecay of exactly 1 both
  // fail.
  const struct {
    const char* name;
    nlohmann::json json;
    const char* message;
  } bad[] = {
      {"inverted range", {{"minZoom", 20}, {"maxZoom", 10}}, "maxZoom"},
      {"zero zoom", {{"minZoom", 0}}, "minZoom"},
      {"stretch inward", {{"zoomMaxBounds", {{"x", 1.2}, {"y", 1}}}}, "zoomMaxBounds"},
      {"endless glide", {{"inertiaDecay", 1}}, "inertiaDecay"},
      {"unknown device", {{"deviceType", 7}}, "deviceType"},
  };
  for (const auto& c : bad) {
    SCOPED_TRACE(c.name);
    // A path per case, so that no case can be answered by an asset registered or cached for
    // another.
    const std::string path = std::string("Test/Bad/") + c.name;
    engine::Resources::RegisterJson(path, c.json);
    // A new capture per case keeps an earlier case's error from satisfying this one's check.
    engine::LogCapture capture;
    EXPECT_EQ(engine::Resources::Load<CameraMovementConfig>(path), nullptr);
    EXPECT_TRUE(capture.Contains(c.message)) << "the error names the field";
  }
}

TEST_F(TownCameraSetup, TheFirstTuningForThisDeviceIsChosenAndNoneWhenNothingMatches) {
  auto& setup = engine::GameObject::Create("Town").AddComponent<TovrenCameraSetup>();
  EXPECT_EQ(setup.GetCameraMovementConfig(), nullptr);
  auto editor = ConfigFor(DeviceType::Editor_Device, 1);
  auto first = ConfigFor(DeviceType::Android_Device, 2);
  auto second = ConfigFor(DeviceType::Android_Device, 3);
  // The null entry stands before the match, so the search must step over it. Two Android tunings
  // follow, and list order decides between them.
  setup.cityCameraMovementConfigs = {editor, nullptr, first, second};
  EXPECT_EQ(setup.GetCameraMovementConfig(), first) << "this build reports Android_Device";
  // With no tuning for this device the result is null; the editor tuning is not used as a
  // fallback.
  setup.cityCameraMovementConfigs = {editor, ConfigFor(DeviceType::IOS_Device, 4)};
  EXPECT_EQ(setup.GetCameraMovementConfig(), nullptr);
}

TEST_F(TownCameraSetup, TheTownSetUpKeepsTheViewOverTheTownAndRegistersTheCamera) {
  BuildTown(false);
  ASSERT_EQ(DefaultPolygon().size(), 4u);
  ASSERT_EQ(MaxPolygon().size(), 4u);
  // Each corner is pulled 0.1 % towards the rig before the test, because a corner lying exactly on
  // the large polygon's edge could fall outside it through rounding.
  for (const glm::vec3& corner : DefaultPolygon())
    EXPECT_TRUE(PlanePolygon::Contains(corner * 0.999f + RigPosition() * 0.001f, MaxPolygon()))
        << "the large polygon holds the default one";
  // Every slot position's view (the ground point at the screen centre) can be reached by a focus:
  // the ground points seen through the default polygon's corners span past the town's middle.
  const glm::vec3 forward = Movement().Rig().forward();
  for (const glm::vec3& corner : DefaultPolygon()) {
    // Follows the view direction from the corner down to height zero. forward.y is negative, so
    // the factor is positive: a corner at height 40 with forward.y of -0.5 gives 80, and 40 + 80 *
    // -0.5 = 0.
    const glm::vec3 ground = corner + forward * (corner.y / -forward.y);
    EXPECT_NEAR(std::fabs(ground.x), TownCameraLayout::kDefaultViewHalfExtent, 1e-3f);
    EXPECT_LE(std::fabs(ground.x), 45.0f) << "the view centre stays over the town";
  }
  engine::Camera* registered = nullptr;
  ASSERT_TRUE(CameraCache::TryFetchCamera(CameraCacheType::MAIN_SCENE_CAMERA, registered));
  EXPECT_EQ(registered, &Camera());
  EXPECT_EQ(Camera().gameObject().label(), "MainCamera");
}

TEST_F(TownCameraSetup, TheSetUpIsBoundToTheTownObjectItIsAddedTo) {
  engine::GameObject& town = engine::GameObject::Create("Tovren_1");
  // The town component is there before the set-up is added; the check below shows that adding the
  // set-up binds the two.
  auto& tovren = town.AddComponent<Tovren>();
  TovrenCameraSetup& setup = AddTownCameraSetup(town);
  EXPECT_EQ(tovren.GetTovrenCameraSetup(), &setup);
  ASSERT_TRUE(setup.initialCameraPositionTransform.IsAlive());
  EXPECT_TRUE(setup.initialCameraPositionTransform->IsChildOf(town.transform()));
  EXPECT_TRUE(setup.planeTransforms.front()->IsChildOf(town.transform()));
  EXPECT_NE(setup.GetCameraMovementConfig(), nullptr);
}

TEST_F(TownCameraSetup, TheSceneManagerReportsLoadedAndRelaysZoomLevelsOnlyToListeners) {
  BuildTown(false);
  // The object starts inactive so that both components are in place before their creation step
  // runs. Activating it runs that step, which is why Loaded changes from false to true.
  engine::GameObject& go = engine::GameObject::CreateInactive("MainSceneManager");
  auto& loader = go.AddComponent<ManagerInstanceLoader>(LoadingType::Manual);
  auto& manager = go.AddComponent<MainSceneManager>();
  EXPECT_FALSE(loader.Loaded());
  go.SetActive(true);
  EXPECT_TRUE(loader.Loaded()) << "its creation step reports loaded";
  EXPECT_EQ(manager.buildingSlotPositionFocusOffset, glm::vec3(0, -20, 0));
  EXPECT_EQ(manager.MainSceneCamera(), &Camera());

  MainSceneManager::RaiseMainSceneCameraZoomLevelChanged(0.5f);  // no listener: nothing to call
  // Starts at a value that is never raised, so an event that does not arrive is noticed. The level
  // raised earlier also differs, so a late delivery of 0.5 would show.
  float heard = -1;
  MainSceneManager::onMainSceneCameraZoomLevelChanged.Add(&manager, [&heard](float level) { heard = level; });
  MainSceneManager::RaiseMainSceneCameraZoomLevelChanged(0.25f);
  EXPECT_FLOAT_EQ(heard, 0.25f);
}

}  // namespace
}  // namespace game
