// Machine moves inside the view, and the pose saved under "DrillState".
#include "game/minigames/drill/MachineMovementController.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/platform/Prefs.h"
#include "engine/time/Time.h"

#include "game/foundation/managers/CameraCache.h"
#include "game/minigames/drill/DrillInputController.h"
#include "game/minigames/drill/MiningComponents.h"
#include "game/minigames/drill/MiningManager.h"
#include "game/minigames/drill/RopePhysics.h"
#include "game/minigames/drill/TileManager.h"

namespace game {
namespace {

/// A negative zero (a rotation of -0, a position at -0) is written as a plain 0.
float Unsigned0(float f) { return f == 0.0f ? 0.0f : f; }

nlohmann::ordered_json Vec(glm::vec3 v) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  j["x"] = Unsigned0(v.x);
  j["y"] = Unsigned0(v.y);
  j["z"] = Unsigned0(v.z);
  return j;
}

// None when the named value is missing or not an object, or when an axis is not a finite number.
// {"x":1} reads as (1, 0, 0).
std::optional<glm::vec3> ReadVec(const nlohmann::json& j, const char* name) {
  auto it = j.find(name);
  if (it == j.end() || !it->is_object()) return std::nullopt;
  glm::vec3 v{0.0f};
  const char* axes[] = {"x", "y", "z"};
  for (int i = 0; i < 3; ++i) {
    auto a = it->find(axes[i]);
    if (a == it->end()) continue;  // an absent axis reads 0
    if (!a->is_number()) return std::nullopt;
    const double d = a->get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    v[i] = static_cast<float>(d);
  }
  return v;
}

// Brings any finite angle into [0, 360): -90 becomes 270 and 725 becomes 5.
float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  // A tiny negative remainder plus 360 can round to exactly 360 in float, which would break the
  // half-open range.
  return d >= 360.0f ? 0.0f : d;
}

}  // namespace

std::string DrillState::ToJson() const {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  j["position"] = Vec(position);
  j["rotation"] = Vec(rotation);
  return j.dump();
}

std::optional<DrillState> DrillState::FromJson(const std::string& text) {
  // With exceptions turned off, malformed text gives a discarded value instead of throwing.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  auto position = ReadVec(j, "position");
  auto rotation = ReadVec(j, "rotation");
  // Both parts must be readable, so a half-restored pose is never returned.
  if (!position || !rotation) return std::nullopt;
  return DrillState{*position, *rotation};
}

MovementController::MovementController(engine::Transform& target, std::shared_ptr<MovementSettings> movementSettings)
    : settings(std::move(movementSettings)), transform(&target) {
  engine::Camera* camera = nullptr;
  // The camera is looked up only here; if none is found, mainCamera stays empty and moves skip the
  // view margins.
  if (CameraCache::TryFetchCamera(CameraCacheType::MINIGAME_SCENE_CAMERA, camera)) mainCamera = camera;
  // UpdateMovement reads the settings without a check, so a null pointer is replaced by defaults.
  if (!settings) settings = std::make_shared<MovementSettings>();
}

void MovementController::SetSpeedMultiplier(float multiplier) { speedMultiplier = std::clamp(multiplier, 0.0f, 1.0f); }

// The step is scaled first: speed 5, multiplier 0.5 and 0.02 s give 0.05 units for a unit
// direction. A direction that is not of unit length scales the step further, as it is not
// normalised here.
void MovementController::UpdateMovement(glm::vec3 direction, float deltaTime) {
  engine::Transform* t = transform.Get();
  if (!t) return;
  const float step = settings->moveSpeed * speedMultiplier * deltaTime;
  glm::vec3 target = t->position() + direction * step;
  if (engine::Camera* camera = mainCamera.Get()) {
    // The clamp works in viewport space, where 0.05 to 0.95 is the margin at any camera size.
    // Depth is left untouched for the conversion back.
    glm::vec3 viewport = camera->WorldToViewportPoint(target);
    viewport.x = std::clamp(viewport.x, 0.05f, 0.95f);
    viewport.y = std::clamp(viewport.y, 0.05f, 0.95f);
    target = camera->ViewportToWorldPoint(viewport);
  }
  // The world limits come after the view clamp, so they win where the two disagree. An infinite
  // horizontalLimit leaves x alone.
  target.x = std::clamp(target.x, -settings->horizontalLimit, settings->horizontalLimit);
  target.y = std::min(target.y, maxHeight);
  t->SetPosition(target);
  // The strip is told last, so it sees the position after every clamp.
  if (TileManager* strip = TileManager::instance.Get()) strip->OnMachineMove(*t);
}

void MachineMovementController::Awake() {
  if (!moveableTransform) moveableTransform = &transform();
  _movementController = std::make_unique<MovementController>(*moveableTransform.Get(), movementSettings);
  // The pose must be loaded before SaveLoop starts: the loop saves ahead of its first wait, and
  // could otherwise overwrite the stored pose with the scene's placement.
  LoadDrillState(*moveableTransform.Get());
  StartRoutine(SaveLoop());
}

// If the manager, the registry or the rope is absent, _ropePhysics stays empty and Move() does
// nothing. The lookup is not repeated here.
void MachineMovementController::Start() {
  if (BaseMiniGameManager* base = BaseMiniGameManager::Instance())
    if (MiningManager* manager = base->Convert<MiningManager>())
      if (MiningComponents* registry = manager->MiningComponents()) _ropePhysics = registry->RopePhysics();
}

engine::Routine MachineMovementController::SaveLoop() {
  for (;;) {
    // The handle is read again on each pass; a lost transform skips that save but does not end the
    // loop.
    if (engine::Transform* t = moveableTransform.Get()) SaveDrillState(*t);
    co_await engine::RealSeconds{kSaveInterval};
  }
}

void MachineMovementController::HandleMovement(glm::vec2 targetDirection) {
  _moveDirection = targetDirection;
  Move();
}

void MachineMovementController::Move() {
  if (!_ropePhysics || !_movementController) return;
  // Uses the fixed step whatever the frame took, so the distance covered depends on how often this
  // is called.
  _movementController->UpdateMovement(glm::vec3(_moveDirection, 0.0f), engine::Time::fixedDeltaTime());
}

void MachineMovementController::LoadDrillState(engine::Transform& target) {
  if (!engine::Prefs::IsInstalled() || !engine::Prefs::HasKey(kDrillStateKey)) return;
  const std::string text = engine::Prefs::GetString(kDrillStateKey);
  std::optional<DrillState> state = DrillState::FromJson(text);
  if (!state) {
    // An unreadable pose is not worth the run: the machine starts where the scene puts it.
    engine::Log::Warning("MachineMovementController: \"DrillState\" is not a readable pose (" + text.substr(0, 80) +
                         "); the machine keeps its starting place");
    return;
  }
  target.SetPosition(state->position);
  target.SetRotation(engine::math::Euler(state->rotation));
}

void MachineMovementController::SaveDrillState(const engine::Transform& target) {
  if (!engine::Prefs::IsInstalled()) return;
  const glm::vec3 euler = target.eulerAngles();
  // Angles are wrapped to keep the range DrillState promises, so -90 is stored as 270.
  DrillState state{target.position(), {Wrap360(euler.x), Wrap360(euler.y), Wrap360(euler.z)}};
  for (int i = 0; i < 3; ++i)
    if (!std::isfinite(state.position[i])) return;  // never write a broken pose over a good one
  engine::Prefs::SetString(kDrillStateKey, state.ToJson());
  engine::Prefs::Save();
}

}  // namespace game
