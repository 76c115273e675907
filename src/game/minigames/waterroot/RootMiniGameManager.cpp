// The water-root game's run flow and its link to the town's inventory.
#include "game/minigames/waterroot/RootMiniGameManager.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

#include "game/foundation/managers/MiniGameplaySceneUIManager.h"
#include "game/interface/views/minigame/JoyStickView.h"
#include "game/interface/views/minigame/MiniGameMainPlayView.h"
#include "game/minigames/waterroot/LevelManager.h"
#include "game/minigames/waterroot/RootGameView.h"
#include "game/minigames/waterroot/TrailPathMaker.h"
#include "game/minigames/waterroot/WaterHoseInputController.h"
#include "game/minigames/waterroot/WaterHoseObject.h"
#include "game/town/model/InventoryManager.h"

namespace game {
namespace {

// Drives a run from the pre-run screen through set-up and play and back again. StartGame launches
// StartRun, which resets the state, connects the joystick to the hose, places the hose and lays
// out the level, then waits briefly before OnMarkGameStart switches to Playing. OnGameOver undoes
// this from either stage, and runInProgress_ makes it act once per run. The hose, scene, camera
// and views are looked up at each use and may be absent, in which case the step that needs them is
// skipped.
constexpr int kWaterItemId = 2;

MiniGameplaySceneUIManager* Ui() { return MiniGameplaySceneUIManager::Instance(); }

CameraFollower* Follower() {
  MiniGameplaySceneManager* scene = MiniGameplaySceneManager::Instance();
  return scene ? scene->CameraFollower() : nullptr;
}

void ShowPreRunScreen() {
  MiniGameplaySceneUIManager* ui = Ui();
  auto* screen = ui ? ui->GetView<MiniGameMainPlayView>() : nullptr;
  if (!screen) {
    engine::Log::Warning("RootMiniGameManager: the mini-game scene has no MiniGameMainPlayView");
    return;
  }
  screen->Show();
  screen->InitView();
}

}  // namespace

game::WaterHoseObject* RootMiniGameManager::WaterHoseObject() const { return waterHoseObject.Get(); }

void RootMiniGameManager::RaiseOnWaterHoseHealthChanged(float totalHealth) {
  if (onWaterHoseHealthChanged.HasListeners()) onWaterHoseHealthChanged.Raise(totalHealth);
}

void RootMiniGameManager::RaiseOnRootMiniGameOver() {
  if (onRootMiniGameOver.HasListeners()) onRootMiniGameOver.Raise();
}

void RootMiniGameManager::OnMiniGameLoadingDone() {
  BaseMiniGameManager::OnMiniGameLoadingDone();
  ShowPreRunScreen();
  MiniGameplaySceneUIManager* ui = Ui();
  if (auto* view = ui ? ui->GetView<RootGameView>() : nullptr) {
    view->Init();
    view->ShowView();
  }
  if (game::WaterHoseObject* hose = waterHoseObject.Get()) hose->SetWaterTankScaleImmediate();
}

void RootMiniGameManager::StartGame() {
  // A second Play during the start delay is ignored, so the set-up cannot run twice over itself.
  if (rootMiniGameStartCo.IsRunning()) return;
  runInProgress_ = true;
  // The death shot of the run before may still be playing: it must not end this one.
  if (CameraFollower* follower = Follower()) follower->CancelDeathShot();
  // The routine runs as far as its wait inside this call, so the handle is stored here before the
  // routine clears it at the end of the wait.
  rootMiniGameStartCo = StartRoutine(StartRun());
}

engine::Routine RootMiniGameManager::StartRun() {
  InitializeNewMiniGameState();
  game::WaterHoseObject* hose = waterHoseObject.Get();
  // The joystick keeps these callbacks after the routine has ended, so they hold a handle and look
  // the controller up on each input instead of keeping a raw pointer.
  engine::Handle<WaterHoseInputController> input(hose ? hose->WaterHoseInputController() : nullptr);
  MiniGameplaySceneUIManager* ui = Ui();
  if (auto* joystick = ui ? ui->GetView<JoyStickView>() : nullptr) {
    joystick->Show(
        [input](glm::vec2 direction) {
          if (auto* controller = input.Get()) controller->OnInputDragDirection(direction);
        },
        [input] {
          if (auto* controller = input.Get()) controller->OnPointerDown();
        },
        [input] {
          if (auto* controller = input.Get()) controller->OnPointerUp();
        });
  } else {
    engine::Log::Warning("RootMiniGameManager: the mini-game scene has no JoyStickView; the hose cannot be steered");
  }
  if (CameraFollower* follower = Follower()) follower->xAxisMaxLimit = kCameraHorizontalLimit;
  ResetWaterHoseObject();
  // Lifts the pause that Restart in the pause popup leaves set.
  if (MiniGameplaySceneManager* scene = MiniGameplaySceneManager::Instance()) scene->ResumeGame();

  // The hose already drains during this wait; it moves once the run is playing.
  co_await engine::Seconds{kStartDelaySeconds};
  rootMiniGameStartCo = {};
  OnMarkGameStart();
}

void RootMiniGameManager::InitializeNewMiniGameState() { rootMiniGamePlayState = game::RootMiniGamePlayState{}; }

void RootMiniGameManager::ResetWaterHoseObject() {
  game::WaterHoseObject* hose = waterHoseObject.Get();
  if (!hose) {
    engine::Log::Error("RootMiniGameManager: no water hose is set; the run cannot start");
    return;
  }
  engine::Transform* start = waterHoseInitialPosition.Get();
  // Without a start transform the hose begins where it already is, heading straight up in world
  // space.
  const glm::vec3 position = start ? start->position() : hose->transform().position();
  glm::vec3 up = start ? start->up() : glm::vec3(0.0f, 1.0f, 0.0f);
  const float length = glm::length(up);
  // A direction of almost no length becomes zero, since dividing by it would give huge or invalid
  // numbers.
  up = length <= 1e-5f ? glm::vec3(0.0f) : up / length;
  hose->SetPositionAndOrientation(position, up);
  hose->gameObject().SetActive(true);
  if (LevelManager* level = LevelManager::Instance()) level->Init();
  if (auto* input = hose->WaterHoseInputController()) input->InitializeInputController();
  if (CameraFollower* follower = Follower()) follower->SetFollowTarget(&hose->transform());
}

// Path tracing starts together with play, so placing the hose during set-up comes before any
// tracing of the new run.
void RootMiniGameManager::OnMarkGameStart() {
  rootMiniGamePlayState.rootMiniGamePlayState = RootMiniGamePlayStateType::Playing;
  if (game::WaterHoseObject* hose = waterHoseObject.Get())
    if (auto* path = hose->waterHosePathMaker.Get()) path->StartTracingPath();
}

void RootMiniGameManager::OnGameOver() {
  if (!runInProgress_) return;  // this run has ended already
  // Cleared before the event is raised, so a listener that calls OnGameOver again returns at once.
  runInProgress_ = false;
  // A run ended while it was still starting (Restart within its first 0.2 s) must not begin
  // playing afterwards behind the pre-run screen.
  StopRoutine(rootMiniGameStartCo);
  rootMiniGameStartCo = {};
  rootMiniGamePlayState.rootMiniGamePlayState = RootMiniGamePlayStateType::None;
  if (MiniGameplaySceneUIManager* ui = Ui()) ui->HideView<JoyStickView>();
  ShowPreRunScreen();
  RaiseOnRootMiniGameOver();
}

void RootMiniGameManager::OnWaterCollected(int waterCount) {
  InventoryManager* inventory = InventoryManager::Instance();
  if (!inventory) {
    engine::Log::Warning("InventoryManager.Instance is null. Cannot add collected water.");
    return;
  }
  inventory->AddItem(kWaterItemId, waterCount);
  inventory->SetLastCollectedItemId(kWaterItemId);
  // The visit's count adds up over pickups while the inventory gets each one separately: pickups
  // of 30 and 20 leave a count of 50 if it began at 0.
  inventory->SetLastCollectedItemCount(inventory->LastCollectedItemCount() + waterCount);
}

bool RootMiniGameManager::HasDeathShotSubject() const { return waterHoseObject.IsAlive(); }

// The tank is updated when the shot arrives, while the run ends only when the shot finishes.
void RootMiniGameManager::OnDeathShotArrived() {
  if (game::WaterHoseObject* hose = waterHoseObject.Get()) hose->UpdateWaterTank();
}

glm::vec3 RootMiniGameManager::GetCameraBottomMostPosition() const {
  MiniGameplaySceneManager* scene = MiniGameplaySceneManager::Instance();
  engine::Camera* camera = scene ? scene->SceneCamera() : nullptr;
  // With no camera the result is the origin, which makes WorldSetter fall back to its configured
  // minimums.
  if (!camera) return glm::vec3(0.0f);
  // With the camera at y -10, upright, and an orthographic size of 5, the bottom edge is at y -15.
  return camera->transform().position() - camera->transform().up() * camera->orthographicSize();
}

engine::Routine RootMiniGameManager::WorldSetter() {
  for (;;) {
    // The depth is measured from world y 0: a camera bottom at -15 with an offset of 3 gives 18,
    // which is used unless the minimum height is larger.
    const float h =
        std::max(minimumBGSpriteHeight, std::abs(GetCameraBottomMostPosition().y) + minimumOffsetFromCamLimit);
    if (auto* ground = bgGroundSpriteRenderer.Get()) ground->SetSize({ground->size().x, h});
    for (const auto& handle : gameplayLimitColliders) {
      engine::BoxCollider2D* limit = handle.Get();
      if (!limit) continue;
      limit->SetSize({limit->size().x, h});
      // Moving the box down by half its height keeps its top edge at the object's origin: a height
      // of 18 gives an offset of -9 and a reach from 0 to -18.
      limit->SetOffset({limit->offset().x, -h / 2.0f});
    }
    co_await engine::RealSeconds{0.2f};
  }
}

void RootMiniGameManager::StopWorldSetter() {
  StopRoutine(worldSetterCo);
  // Emptying the handle leaves no reference to the stopped routine.
  worldSetterCo = {};
}

}  // namespace game
