// Drill game set-up, run start, coal and leaving.
#include "game/minigames/drill/MiningManager.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

#include "game/foundation/managers/CameraCache.h"
#include "game/foundation/managers/MiniGameplaySceneUIManager.h"
#include "game/interface/views/minigame/JoyStickView.h"
#include "game/minigames/common/CameraFollower.h"
#include "game/minigames/drill/DrillInputController.h"
#include "game/minigames/drill/Excavator.h"
#include "game/minigames/drill/MachineMovementController.h"
#include "game/minigames/drill/MachineTierUpgrades.h"
#include "game/minigames/drill/MiningComponents.h"
#include "game/minigames/drill/MiningView.h"
#include "game/minigames/drill/TileManager.h"
#include "game/minigames/drill/Vacuum.h"
#include "game/town/model/InventoryItemType.h"
#include "game/town/model/InventoryManager.h"

namespace game {

// Brings the drill game up once its scene has loaded, starts runs, books coal and leaves the game.
// The loading callback fits the camera, initialises the upgrade tiers and shows the HUD before it
// calls StartGame. StartGame then clears the play state, ties the joystick to the input
// controller, activates the excavator, aims the follow camera and marks the run as playing. Scene
// objects and singletons are looked up at the moment of use, and a step whose object is absent is
// skipped so that the rest still run.
MiningComponents* MiningManager::MiningComponents() const { return miningComponents.Get(); }

void MiningManager::OnMiniGameLoadingDone() {
  BaseMiniGameManager::OnMiniGameLoadingDone();
  SetMiniGameCamera();
  InitUpgrades();
  if (MiniGameplaySceneUIManager* ui = MiniGameplaySceneUIManager::Instance()) {
    if (MiningView* view = ui->GetView<MiningView>()) {
      view->Init();
      view->ShowView();
    }
  }
  StartGame();
}

float MiningManager::RequiredOrthographicSize(float aspect) const {
  float size = requiredHeight * 0.5f;
  // An orthographic camera shows 2 * size * aspect units across, so a narrow screen needs a larger
  // size. With the defaults, aspect 1.5 shows 9 units and keeps size 3, while aspect 1 shows only
  // 6 and raises the size to 3.396. The aspect test also keeps zero out of the division.
  if (aspect > 0.0f && requiredMinimumWidth > 2.0f * size * aspect) size = requiredMinimumWidth / aspect * 0.5f;
  return size;
}

void MiningManager::SetMiniGameCamera() {
  engine::Camera* camera = nullptr;
  if (!CameraCache::TryFetchCamera(CameraCacheType::MINIGAME_SCENE_CAMERA, camera) || !camera) {
    engine::Log::Error("MiningManager: no mini-game scene camera to fit");
    return;
  }
  camera->SetOrthographicSize(RequiredOrthographicSize(camera->aspect()));
}

void MiningManager::InitUpgrades() {
  if (ExcavatorUpgrades* tiers = excavatorUpgrades.Get()) tiers->Init();
  if (VacuumUpgrades* tiers = vacuumUpgrades.Get()) tiers->Init();
  if (Excavator* head = excavator.Get()) head->OnUpgrade();
}

void MiningManager::InitializeNewMiniGameState() { drillMiniGamePlayState = DrillMiniGamePlayState{}; }

void MiningManager::StartGame() {
  InitializeNewMiniGameState();
  MachineMovementController* mover = machineMovementController.Get();
  // The callbacks copy this handle and resolve it on every event, so input that arrives after the
  // controller has gone does nothing. Without a mover the handle is empty and the joystick still
  // shows.
  engine::Handle<DrillInputController> input =
      mover ? mover->drillInputController : engine::Handle<DrillInputController>();
  if (MiniGameplaySceneUIManager* ui = MiniGameplaySceneUIManager::Instance()) {
    if (JoyStickView* joystick = ui->GetView<JoyStickView>()) {
      joystick->Show(
          [input](glm::vec2 direction) {
            if (DrillInputController* c = input.Get()) c->OnInputDragDirection(direction);
          },
          [input] {
            if (DrillInputController* c = input.Get()) c->OnPointerDown();
          },
          [input] {
            if (DrillInputController* c = input.Get()) c->OnPointerUp();
          });
    }
  }
  // The type needs its namespace here because the member function of the same name hides the class
  // inside this scope.
  game::MiningComponents* registry = MiningComponents();
  if (registry) registry->ActivateComponent<Excavator>();
  if (DrillInputController* c = input.Get()) c->InitializeInputController();
  if (MiniGameplaySceneManager* scene = MiniGameplaySceneManager::Instance()) {
    if (CameraFollower* follower = scene->CameraFollower()) {
      engine::GameObject* machine = registry ? registry->MachineObject() : nullptr;
      follower->SetFollowTarget(machine ? &machine->transform() : nullptr);
      follower->SetXaxisLock(true);
    }
  }
  // This has to follow InitializeNewMiniGameState, which puts the state back to None.
  OnMarkGameStart();
}

void MiningManager::ResetGame() { engine::Log::Error("MiningManager.ResetGame is not supported by the drill game"); }

void MiningManager::OnMarkGameStart() {
  drillMiniGamePlayState.drillMiniGamePlayStateType = DrillMiniGamePlayStateType::Playing;
}

void MiningManager::OnCoalCollected() {
  InventoryManager* inventory = InventoryManager::Instance();
  if (!inventory) {
    engine::Log::Warning("InventoryManager.Instance is null. Cannot add coal.");
    return;
  }
  const int coal = static_cast<int>(InventoryItemType::Coal);
  inventory->AddItem(coal, _coalCollectedCount);
  inventory->SetLastCollectedItemId(coal);
  // The tally is read and written back increased, so pieces add up: at 3 coal each, a tally of 6
  // becomes 9.
  inventory->SetLastCollectedItemCount(inventory->LastCollectedItemCount() + _coalCollectedCount);
}

void MiningManager::StopMining() {
  // Saving comes before the request to quit, while the strip can still be reached. A missing strip
  // or HUD does not keep the player from leaving.
  if (TileManager* strip = TileManager::instance.Get()) strip->SaveData();
  if (MiniGameplaySceneUIManager* ui = MiniGameplaySceneUIManager::Instance()) ui->HideView<MiningView>();
  if (MiniGameplaySceneManager* scene = MiniGameplaySceneManager::Instance()) scene->QuitMiniGame();
}

}  // namespace game
