// The mini-game scene's frame, loaded headless through the real scene flow with a stand-in game.
#include "game/scenes/MiniGameScene.h"

#include <gtest/gtest.h>

#include "engine/assets/Templates.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

#include "game/foundation/managers/CameraCache.h"
#include "game/foundation/managers/GameManager.h"
#include "game/foundation/managers/MiniGameplaySceneManager.h"
#include "game/foundation/managers/MiniGameplaySceneUIManager.h"
#include "game/foundation/managers/SceneLoader.h"
#include "game/foundation/managers/SceneLoaders.h"
#include "game/interface/views/minigame/JoyStickView.h"
#include "game/minigames/common/CameraFollower.h"

#include "tests/scenarios/GameFixture.h"

namespace game {
namespace {

/// Records what the frame offered when the game was told it is ready.
class FrameProbeGame : public BaseMiniGameManager {
 public:
  void StartGame() override {}
  void ResetGame() override {}
  // The scene load creates the game through its template, so the test has no object to ask
  // beforehand. Static fields let it read the result without one, but they outlive a test and must
  // be reset before use.
  static inline bool joystickMappedWhenReady = false;
  static inline int readyCalls = 0;

 protected:
  // The registry is read inside the hook itself. A look after loading could not tell whether the
  // views were mapped before or after the game was told.
  void OnMiniGameLoadingDone() override {
    ++readyCalls;
    auto* ui = MiniGameplaySceneUIManager::Instance();
    // A registry that does not exist yet is recorded as false, so the test reports a failed
    // expectation and does not crash here.
    joystickMappedWhenReady = ui && ui->GetView<JoyStickView>() != nullptr;
  }
};

class MiniGameSceneFrame : public testing::GameTest {};

TEST_F(MiniGameSceneFrame, TheSceneHasItsCameraFollowerAndViewRegistryAndMapsTheGamesViews) {
  FrameProbeGame::readyCalls = 0;
  FrameProbeGame::joystickMappedWhenReady = false;
  StartGame();
  // After the game's own registrations, so the stand-in replaces the real drill content.
  engine::Templates::Register(
      "MiniGame/ElectricityDrillMiniGame/Main", [](engine::Transform* parent) -> engine::GameObject& {
        // The parent handed in by the scene is kept, since the test later checks that the content
        // hangs below another object.
        engine::GameObject& go = engine::GameObject::Create("StandInDrill", parent);
        auto& game = go.AddComponent<FrameProbeGame>();
        // The same template twice: both are copied, only the first is mapped.
        game.miniGameUis = {MiniGameViewTemplates::kJoyStickView, MiniGameViewTemplates::kJoyStickView};
        return go;
      });
  // The loader must exist and be done before a mini-game is requested. This wait also lets the
  // next one use the loader without a null check.
  ASSERT_TRUE(RunUntil([] { return SceneLoader::Instance() && SceneLoader::Instance()->IsLoaded(); }));
  GameManager::Instance()->PlayMiniGame(MiniGameType::ELECTRICITY_DRILL_MINI_GAME);
  // Three things must hold together: the scene is present, its own loader is finished and the
  // transition has ended. The loader instance is tested before it is asked, because the condition
  // is polled from the first frame on, when there may be none.
  ASSERT_TRUE(RunUntil([] {
    return engine::SceneManager::Instance().GetSceneByName("MiniGameplayScene") &&
           MiniGameplaySceneLoader::Instance() && MiniGameplaySceneLoader::Instance()->IsLoaded() &&
           !SceneLoader::Instance()->IsTransitionRunning();
  })) << "the mini-game scene never finished loading";

  MiniGameplaySceneManager* scene = MiniGameplaySceneManager::Instance();
  ASSERT_NE(scene, nullptr);
  engine::Camera* camera = scene->SceneCamera();
  ASSERT_NE(camera, nullptr);
  // Starts as null, so a lookup that leaves it untouched also fails the comparison with the
  // scene's camera.
  engine::Camera* registered = nullptr;
  EXPECT_TRUE(CameraCache::TryFetchCamera(CameraCacheType::MINIGAME_SCENE_CAMERA, registered));
  EXPECT_EQ(registered, camera);
  EXPECT_TRUE(camera->orthographic());
  ASSERT_NE(scene->CameraFollower(), nullptr);
  // The follower moves the transform of its own object, so it has to sit on the camera's object to
  // move the picture.
  EXPECT_EQ(&scene->CameraFollower()->gameObject(), &camera->gameObject());

  MiniGameplaySceneUIManager* ui = MiniGameplaySceneUIManager::Instance();
  ASSERT_NE(ui, nullptr);
  ASSERT_NE(ui->canvas.Get(), nullptr);
  EXPECT_EQ(&ui->canvas.Get()->gameObject(), &ui->gameObject()) << "the registry sits on its canvas";
  auto* scaler = ui->GetComponent<engine::ui::CanvasScaler>();
  ASSERT_NE(scaler, nullptr);
  EXPECT_EQ(scaler->referenceResolution(), glm::vec2(1080, 1920));

  // The count catches a game that is told twice as well as one that is never told.
  EXPECT_EQ(FrameProbeGame::readyCalls, 1);
  EXPECT_TRUE(FrameProbeGame::joystickMappedWhenReady) << "views are mapped before the game is told it is ready";
  JoyStickView* joystick = ui->GetView<JoyStickView>();
  ASSERT_NE(joystick, nullptr);
  EXPECT_EQ(joystick->transform().parent(), &ui->transform());
  EXPECT_FALSE(joystick->IsActive()) << "copied hidden";
  // The argument true includes inactive objects, which is needed because the copies are hidden.
  // Two are found although the registry answers with a single view for the type.
  EXPECT_EQ(ui->gameObject().GetComponentsInChildren<JoyStickView>(true).size(), 2u);
  EXPECT_NE(scene->GetBaseMiniGameManager()->transform().parent(), nullptr) << "content goes under the gameplay parent";

  // The follower follows what a game points it at.
  engine::GameObject& machine = engine::GameObject::Create("Machine", scene->gameplayParent.Get());
  machine.transform().SetPosition({0.5f, -6, 0});
  scene->CameraFollower()->SetFollowTarget(&machine.transform());
  // Smoothing covers a fraction of the remaining distance per frame, so the camera closes in on -6
  // gradually; hence the 120 frames and the tolerance of 0.01.
  Frames(120);
  EXPECT_NEAR(camera->transform().position().y, -6.0f, 0.01f);

  joystick->Show([](glm::vec2) {}, {}, {});
  // The view is given 30 frames to finish showing before it is expected to take input.
  Frames(30);
  EXPECT_TRUE(joystick->IsInteractable());
  engine::Templates::Clear();
}

}  // namespace
}  // namespace game
