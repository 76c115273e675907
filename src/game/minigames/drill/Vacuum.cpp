// Vacuum turning, suction and the pieces' flight into the mouth.
#include "game/minigames/drill/Vacuum.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/time/Time.h"

#include "game/foundation/managers/MiniGameplaySceneManager.h"
#include "game/minigames/drill/Cluster.h"
#include "game/minigames/drill/DrillInputController.h"
#include "game/minigames/drill/MachineMovementController.h"
#include "game/minigames/drill/MiningManager.h"
#include "game/minigames/upgrades/MachineUpgradeManager.h"

namespace game {
namespace {

// Turns the vacuum head toward the input direction, opens its mouth while the input is pressed and
// flies caught pieces into it. Update drives the turning and the mouth; an open mouth reports
// contacts through VacuumTrigger to SuckInCluster, which pays the coal and starts the flight.
// breadedTiles remembers the pieces so that OnDisable can hide those still in flight. Initialize
// has to run first, since without its input handler the vacuum counts as not pressed.
MiningManager* DrillManager() {
  BaseMiniGameManager* base = BaseMiniGameManager::Instance();
  return base ? base->Convert<MiningManager>() : nullptr;
}

}  // namespace

VacuumRotationController::VacuumRotationController(std::shared_ptr<VacuumConfig_SO> settingsOwner,
                                                   engine::Transform& head)
    : vacuumTransform(&head), config(std::move(settingsOwner)) {
  // Guarantees a config, which lets ApplyRotation read it without a null check.
  if (!config) config = std::make_shared<VacuumConfig_SO>();
  _targetRotation = head.rotation();
}

void VacuumRotationController::UpdateRotation(bool isActive) {
  if (!isActive) return;
  MiningManager* manager = DrillManager();
  MachineMovementController* mover = manager ? manager->machineMovementController.Get() : nullptr;
  DrillInputController* input = mover ? mover->drillInputController.Get() : nullptr;
  if (!input) return;
  const glm::vec2 direction = input->GetMovementVectorNormalized();
  // No direction means no new target, so the head keeps its heading instead of jumping to the
  // angle of a zero vector.
  if (direction == glm::vec2(0.0f)) return;
  // The added 90 makes straight down the unrotated pose: (0,-1) gives -90 + 90 = 0, and (1,0)
  // gives 90.
  const float degrees = glm::degrees(std::atan2(direction.y, direction.x)) + 90.0f;
  _targetRotation = engine::math::Euler(0.0f, 0.0f, degrees);
  ApplyRotation();
}

// Turns by at most one frame's step. UpdateRotation calls it only while a direction is held, so
// releasing the input leaves a turn where it is.
void VacuumRotationController::ApplyRotation() {
  engine::Transform* head = vacuumTransform.Get();
  if (!head) return;
  const glm::quat current = head->rotation();
  // The absolute value matters because a quaternion and its negative are the same rotation. Nearly
  // equal rotations snap to the target.
  if (std::abs(glm::dot(current, _targetRotation)) > 0.999999f) {
    head->SetRotation(_targetRotation);
    return;
  }
  const float angle = engine::math::Angle(current, _targetRotation);
  const float step = config->Settings.rotationSpeed * engine::Time::deltaTime();
  if (angle <= step || angle <= 0.0f) {
    head->SetRotation(_targetRotation);
  } else {
    // The step becomes a fraction of the remaining angle: with 90 left and a step of 4.5 the
    // fraction is 0.05. The test above ensures the divisor is positive.
    head->SetRotation(engine::math::Slerp(current, _targetRotation, step / angle));
  }
}

// The upgrade manager's config wins over the component's own. The result may be null, which the
// rotation controller replaces with a default one.
std::shared_ptr<VacuumConfig_SO> Vacuum::Config() const {
  if (MachineUpgradeManager* manager = MachineUpgradeManager::Instance())
    if (auto config = manager->GetComponentConfig<VacuumConfig_SO>()) return config;
  return vacuumConfig;
}

void Vacuum::Initialize() {
  inputHandler = std::make_unique<MouseInputHandler>();
  engine::Transform* head = vacuumTransform.Get();
  // The config is fetched once here and kept by the controller; without a head transform the
  // vacuum's own transform is turned.
  rotationController = std::make_unique<VacuumRotationController>(Config(), head ? *head : transform());
}

void Vacuum::OnEnable() { breadedTiles.clear(); }

void Vacuum::OnDisable() {
  // Pieces still flying in vanish at once; their coal was paid when they entered.
  for (const auto& piece : breadedTiles)
    if (engine::GameObject* go = piece.Get()) go->SetActive(false);
  breadedTiles.clear();
  isSuctioning = false;
  if (engine::GameObject* mouth = suctionTrigger.Get()) mouth->SetActive(false);
}

void Vacuum::Update() { HandleRotation(); }

void Vacuum::HandleRotation() {
  if (MachineMovementController* mover = movementController.Get())
    if (MovementController* controller = mover->GetMovementController();
        controller && controller->SpeedMultiplier() < 1.0f)
      controller->SetSpeedMultiplier(1.0f);
  const bool pressed = inputHandler && inputHandler->IsPressed();
  if (rotationController) rotationController->UpdateRotation(pressed);
  isSuctioning = pressed;
  if (engine::GameObject* mouth = suctionTrigger.Get(); mouth && mouth->activeSelf() != isSuctioning) {
    // Moved before it is activated, so the trigger does not open at the place where it was last
    // closed.
    if (isSuctioning) PlaceMouth();
    mouth->SetActive(isSuctioning);
  }
}

// Places the mouth again after Update has turned the head, so the trigger matches the new pose.
void Vacuum::LateUpdate() { PlaceMouth(); }

void Vacuum::PlaceMouth() {
  engine::GameObject* mouth = suctionTrigger.Get();
  engine::Transform* point = mouthPoint.Get();
  if (!mouth || !point) return;
  mouth->transform().SetPositionAndRotation(point->position(), point->rotation());
}

// Listed before the flight starts, so OnDisable can find the piece at any time. The coal is paid
// on entry and does not depend on the flight finishing. Entries stay listed after landing, until
// the vacuum is enabled or disabled.
void Vacuum::SuckInCluster(Cluster& cluster) {
  engine::Handle<engine::GameObject> piece(&cluster.gameObject());
  breadedTiles.push_back(piece);
  cluster.SuckIn();
  if (MiningManager* manager = DrillManager()) manager->OnCoalCollected();
  if (isActiveAndEnabled()) StartRoutine(SuckInAnimation(piece));
}

// Moves the piece along a quadratic curve from its start past the mouth to the suction point,
// shrinking it on the way. At a = 0.5 the position is a quarter start, half mouth and a quarter
// end point, at half scale.
engine::Routine Vacuum::SuckInAnimation(engine::Handle<engine::GameObject> piece) {
  engine::GameObject* go = piece.Get();
  if (!go) co_return;
  const glm::vec3 start = go->transform().position();
  const glm::vec3 startScale = go->transform().localScale();
  float t = 0.0f;
  for (;;) {
    go = piece.Get();
    if (!go) co_return;
    // Clamped because a curve value above 1 would turn the scale negative.
    const float a = engine::math::Clamp01(suctionCurve.Evaluate(t));
    engine::GameObject* mouth = suctionTrigger.Get();
    engine::Transform* end = suctionPointTransform.Get();
    // Both points are read again each frame, so the path bends with a moving head.
    const glm::vec3 p1 = mouth ? mouth->transform().position() : transform().position();
    const glm::vec3 p2 = end ? end->position() : p1;
    const glm::vec3 along = engine::math::LerpUnclamped(engine::math::LerpUnclamped(start, p1, a),
                                                        engine::math::LerpUnclamped(p1, p2, a), a);
    go->transform().SetPosition(along);
    go->transform().SetLocalScale(startScale * (1.0f - a));
    // The flight lasts about 1 / kSuctionRate seconds.
    t += engine::Time::deltaTime() * kSuctionRate;
    if (t >= 1.0f) break;
    co_await engine::NextFrame{};
  }
  // Leaves the last pose in place for one more frame before the piece is hidden.
  co_await engine::NextFrame{};
  if (engine::GameObject* done = piece.Get()) done->SetActive(false);
}

void VacuumTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
  Vacuum* head = vacuum.Get();
  if (!head) return;
  Cluster* cluster = other.GetComponent<Cluster>();
  // Passing over collected clusters keeps a piece that touches the mouth again from being paid
  // twice.
  if (!cluster || cluster->isCollected) return;
  engine::Rigidbody2D* body = cluster->Rigidbody2D();
  // Pieces without a body, or with a kinematic one, are left where they are.
  if (!body || body->isKinematic()) return;
  head->SuckInCluster(*cluster);
}

}  // namespace game
