// Excavator spin and its upgrade hook.
#include "game/minigames/drill/Excavator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/time/Time.h"

#include "game/minigames/drill/ExcavatorCollision.h"
#include "game/minigames/upgrades/MachineUpgradeManager.h"

namespace game {

ExcavatorRotationController::ExcavatorRotationController(std::shared_ptr<ExcavatorConfig_SO> settingsOwner,
                                                         engine::Transform& head)
    : excavatorTransform(&head), config(std::move(settingsOwner)) {
  // The rotation methods read settings without a null check, so a missing config is replaced by a
  // default one.
  if (!config) config = std::make_shared<ExcavatorConfig_SO>();
}

// A released head keeps slowing down over later frames until isRotating clears; ApplyRotation runs
// in every case, so the remaining speed still turns it.
void ExcavatorRotationController::UpdateRotation(bool isActive) {
  if (isActive) {
    Accelerate();
  } else if (isRotating) {
    Decelerate();
  }
  ApplyRotation();
}

void ExcavatorRotationController::Accelerate() {
  // The rate is top speed over spin-up time: 360 degrees per second in 2 s gains 180 per second,
  // or 3.6 in a 0.02 s frame. The absolute value keeps the step positive for a negative top speed.
  const float top = settings().maxRotationSpeed;
  const float time = settings().accelerationTime;
  // Without a spin-up time the head is at full speed at once.
  currentRotationSpeed =
      time > 0 ? engine::math::MoveTowards(currentRotationSpeed, top, std::abs(top / time) * engine::Time::deltaTime())
               : top;
  isRotating = true;
}

void ExcavatorRotationController::Decelerate() {
  const float top = settings().maxRotationSpeed;
  const float time = settings().decelerationTime;
  currentRotationSpeed =
      time > 0 ? engine::math::MoveTowards(currentRotationSpeed, 0.0f, std::abs(top / time) * engine::Time::deltaTime())
               : 0.0f;
  // Only an exact zero ends the slowdown; until then UpdateRotation keeps calling this.
  if (currentRotationSpeed == 0.0f) isRotating = false;
}

void ExcavatorRotationController::ApplyRotation() {
  engine::Transform* head = excavatorTransform.Get();
  if (!head) return;
  // The multiplier scales the angle turned, not the stored speed: 360 at multiplier 0.5 turns 3.6
  // degrees in 0.02 s. Raising it again therefore takes effect at once, without a new spin-up.
  const float degrees = currentRotationSpeed * speedMultiplier * engine::Time::deltaTime();
  if (degrees != 0.0f) head->Rotate(glm::vec3(0, 0, -1), degrees, engine::Space::Self);
}

void ExcavatorRotationController::SetSpeedMultiplier(float multiplier) {
  speedMultiplier = std::clamp(multiplier, 0.0f, 1.0f);
}

// The upgrade manager's config wins over the component's own, which serves when there is no
// manager or it has no such config. The result can thus differ between calls.
std::shared_ptr<ExcavatorConfig_SO> Excavator::Config() const {
  if (MachineUpgradeManager* manager = MachineUpgradeManager::Instance())
    if (auto config = manager->GetComponentConfig<ExcavatorConfig_SO>()) return config;
  return excavatorConfig;
}

void Excavator::Initialize() {
  inputHandler = std::make_unique<MouseInputHandler>();
  engine::Transform* head = excavatorTransform.Get();
  // The controller keeps the config found at this moment; OnUpgrade refreshes the collision
  // threshold but does not hand the controller another one.
  rotationController = std::make_unique<ExcavatorRotationController>(Config(), head ? *head : transform());
  if (ExcavatorCollision* collision = excavatorCollision.Get()) {
    if (auto config = Config()) collision->totalCollisionsForStop = config->Settings.collisionToSlowDown;
  }
}

void Excavator::OnEnable() {
  // Remembers the exact config subscribed to, because Config() may return another by the time
  // OnDisable removes the listener.
  subscribed_ = Config();
  if (subscribed_) subscribed_->OnUpgrade.Add(this, &Excavator::OnUpgrade);
  // Picks up upgrades made while the component was disabled and not listening.
  OnUpgrade();
}

void Excavator::OnDisable() {
  if (subscribed_) subscribed_->OnUpgrade.Remove(this, &Excavator::OnUpgrade);
  subscribed_.reset();
}

void Excavator::OnUpgrade() {
  auto config = Config();
  ExcavatorCollision* collision = excavatorCollision.Get();
  if (config && collision) collision->totalCollisionsForStop = config->Settings.collisionToSlowDown;
}

void Excavator::SetRotationSpeedMultiplier(float multiplier) {
  // Before Initialize there is no controller, and the multiplier is dropped rather than stored for
  // later.
  if (rotationController) rotationController->SetSpeedMultiplier(multiplier);
}

void Excavator::HandleRotation() {
  if (rotationController && inputHandler) rotationController->UpdateRotation(inputHandler->IsPressed());
}

void Excavator::Update() { HandleRotation(); }

}  // namespace game
