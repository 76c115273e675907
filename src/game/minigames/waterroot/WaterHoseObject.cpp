// The hose head: placement, drain, forward motion, steering, wall slide, pickups and the tank.
#include "game/minigames/waterroot/WaterHoseObject.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics3d/LayerMask.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

#include "game/foundation/managers/MiniGameplaySceneManager.h"
#include "game/foundation/managers/MiniGameplaySceneUIManager.h"
#include "game/foundation/util/Utility.h"
#include "game/minigames/common/CameraFollower.h"
#include "game/minigames/waterroot/FinalWaterResource.h"
#include "game/minigames/waterroot/LevelManager.h"
#include "game/minigames/waterroot/NotEnoughCapacityView.h"
#include "game/minigames/waterroot/RootMiniGameManager.h"
#include "game/minigames/waterroot/SoilLayer.h"
#include "game/minigames/waterroot/TrailPathMaker.h"
#include "game/minigames/waterroot/Water.h"
#include "game/minigames/waterroot/WaterHoseInputController.h"
#include "game/minigames/waterroot/WaterHoseRemainingWaterCustomTrailRenderer.h"
#include "game/town/model/InventoryManager.h"

namespace game {
namespace {

// Drives the hose head from placement to death, and shows the stored water on a tank. Each update
// drains water first and then, while the run is playing, moves the head along its current heading.
// Steering and wall contacts do not rotate the body themselves: they set a target angle that the
// next moving update applies. Collisions refill the hose from drops or end the run at the
// reservoir, while soil triggers alter its speed. Placement must come first, since it loads the
// settings and clears the dead flag that blocks draining and movement.
constexpr int kWaterItemId = 2;
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
// With up as zero and left as the quarter turn, 90 degrees heads to (-1, 0) and 270 degrees to (1,
// 0).
constexpr glm::vec3 kLeft{-1.0f, 0.0f, 0.0f};
// Refill gains of the drops of the top, middle and bottom bands.
constexpr float kTopDropGain = 0.8f;
constexpr float kMiddleDropGain = 1.05f;
constexpr float kBottomDropGain = 1.1f;
// The pickup animation runs the hose texture's x offset from this value to the next.
constexpr float kOffsetStart = 1.0f;
constexpr float kOffsetEnd = -5.5f;

// The remainder of fmod keeps the sign of its input, so -30 stays -30 and needs 360 added to
// become 330.
float Wrap360(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  if (r < 0.0f) r += 360.0f;
  // Adding 360 to a tiny negative remainder can round to exactly 360, which must become 0 to keep
  // the range half-open.
  return r >= 360.0f ? 0.0f : r;
}

float AngleBetween(glm::vec2 a, glm::vec2 b) {
  const float la = glm::length(a), lb = glm::length(b);
  if (la * lb < 1e-8f) return 0.0f;
  // Rounding can push the cosine slightly past 1 or -1, where acos would return NaN; the clamp
  // prevents that.
  return std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)) * engine::math::kRad2Deg;
}

// Returns null when there is no current mini-game, so callers test the result before using it.
RootMiniGameManager* RootManager() {
  BaseMiniGameManager* game = BaseMiniGameManager::Instance();
  return game ? game->Convert<RootMiniGameManager>() : nullptr;
}

}  // namespace

game::WaterHoseInputController* WaterHoseObject::WaterHoseInputController() const {
  return waterHoseInputController.Get();
}

game::WaterHoseRemainingWaterCustomTrailRenderer* WaterHoseObject::WaterHoseRemainingWaterCustomTrailRenderer() const {
  return waterHoseRemainingWaterCustomTrailRenderer.Get();
}

LevelManager* WaterHoseObject::GetLevelManager() const { return LevelManager::Instance(); }

float WaterHoseObject::Get360AngleFrom(glm::vec3 direction) { return Utility::Angle360(kUp, direction, kLeft); }

glm::vec3 WaterHoseObject::Get360DirectionFrom(float angle) { return Utility::Direction360(kUp, angle, kLeft); }

// The physics body is the authority while it is in the world; the Transform's z angle serves only
// when there is no such body.
float WaterHoseObject::CurrentRotation() const {
  engine::Rigidbody2D* body = waterHoseRigidBody.Get();
  if (body && body->IsInWorld()) return Wrap360(body->rotation());
  return Wrap360(transform().eulerAngles().z);
}

void WaterHoseObject::Start() {
  if (auto* ui = canvas.Get())
    if (MiniGameplaySceneManager* scene = MiniGameplaySceneManager::Instance())
      ui->SetWorldCamera(scene->SceneCamera());
}

// The tween animates a shared material that can outlive the hose, so it is stopped here
// explicitly.
void WaterHoseObject::OnDestroy() { offsetTween_.Kill(); }

void WaterHoseObject::SetPositionAndOrientation(glm::vec3 position, glm::vec3 faceDirection) {
  // Trails are cleared and hidden before the jump; otherwise they could draw a streak from the old
  // position to the new one.
  SetTrails(false);
  // Without a config object the previously held settings stay in force.
  if (waterConfig_SO) waterSetting = waterConfig_SO->Settings;
  if (SpeedConfig_SO) SpeedSetting = SpeedConfig_SO->Settings;
  calculatedTargetRotation = Get360AngleFrom(faceDirection);
  // The Transform carries the pose; the body, when it is in the world, is teleported with it.
  transform().SetPositionAndRotation(
      position, glm::angleAxis(calculatedTargetRotation * engine::math::kDeg2Rad, glm::vec3(0.0f, 0.0f, 1.0f)));
  if (engine::Rigidbody2D* body = waterHoseRigidBody.Get(); body && body->IsInWorld()) {
    body->SetPosition({position.x, position.y});
    body->SetRotation(calculatedTargetRotation);
    // Clearing both velocities keeps motion from the previous run from carrying into the new one.
    body->SetVelocity({0.0f, 0.0f});
    body->SetAngularVelocity(0.0f);
  }
  currenthealth = maxHealth;
  TotalHealth = maxHealth;
  totalCollectedWater_ = maxHealth;
  moveSpeed = SpeedSetting.speed;
  waterRetention = waterSetting.waterRetention;
  dead = false;
  // Forgetting the last layer lets the first soil layer of the new run change the speed, even if
  // it is the one the previous run ended in.
  lastCollidedSoilLayer.Reset();
}

bool WaterHoseObject::IsRunPlaying() const {
  RootMiniGameManager* manager = RootManager();
  return manager && manager->IsPlaying();
}

void WaterHoseObject::StopBody() {
  if (engine::Rigidbody2D* body = waterHoseRigidBody.Get(); body && body->IsInWorld()) {
    body->SetVelocity({0.0f, 0.0f});
    body->SetAngularVelocity(0.0f);
  }
}

void WaterHoseObject::Update() {
  MiniGameplaySceneManager* scene = MiniGameplaySceneManager::Instance();
  if (dead || (scene && scene->IsPaused())) {
    StopBody();
    return;
  }
  // Draining comes before the playing check, so a living, unpaused hose loses water even while the
  // run is not playing. The dead flag is read again afterwards because this call may have killed
  // the hose.
  DrainStep(engine::Time::deltaTime());
  if (dead || !IsRunPlaying()) {
    StopBody();
    return;
  }
  // The head covers moveSpeed × the physics step per step. It is driven by its velocity rather
  // than teleported, so walls stop it and report the contacts the wall slide turns along.
  const glm::vec3 heading = Get360DirectionFrom(CurrentRotation());
  if (engine::Rigidbody2D* body = waterHoseRigidBody.Get(); body && body->IsInWorld()) {
    // The velocity uses the heading read before the rotation below is applied, so a new steering
    // angle affects the direction of travel from the next update.
    body->SetVelocity(glm::vec2(heading.x, heading.y) * moveSpeed);
    body->SetRotation(calculatedTargetRotation);
    body->SetAngularVelocity(0.0f);
  } else {
    transform().SetPositionAndRotation(
        transform().position() + heading * (moveSpeed * engine::Time::fixedDeltaTime()),
        glm::angleAxis(calculatedTargetRotation * engine::math::kDeg2Rad, glm::vec3(0.0f, 0.0f, 1.0f)));
  }
  // Showing the trails here, after movement has begun, keeps them hidden between placement and
  // play. Once they are visible the call changes nothing.
  SetTrails(true);
}

// With a retention of 1, a 0.02 s frame takes 3.0 down to 2.98. Listeners receive the new value
// before death is handled, and it can be below zero.
void WaterHoseObject::DrainStep(float seconds) {
  currenthealth -= seconds * waterRetention;
  RootMiniGameManager::RaiseOnWaterHoseHealthChanged(currenthealth);
  if (currenthealth <= 0.0f) Die();
}

void WaterHoseObject::Die() {
  // The flag is set before anything else is called, so code reached from here already sees a dead
  // hose, and later updates only hold the body still.
  dead = true;
  StopBody();
  MiniGameplaySceneManager* scene = MiniGameplaySceneManager::Instance();
  if (CameraFollower* follower = scene ? scene->CameraFollower() : nullptr) {
    follower->OnPipeDead();
  } else {
    engine::Log::Warning("WaterHoseObject: the scene has no follow camera; the run ends without its death shot");
    if (RootMiniGameManager* manager = RootManager()) manager->OnGameOver();
  }
}

// From 350 towards 20 the raw difference is -330, which wraps to 30; a factor of 0.5 then gives
// 365. The result may lie outside 0 to 360, since the rotation is wrapped when read back. Clamping
// the factor prevents overshooting on a long frame.
void WaterHoseObject::TurnTowards(float target, float k) {
  const float r = CurrentRotation();
  float d = Wrap360(target - r);
  // Differences above a half turn become negative: 340 turns into -20, the shorter way in the
  // other direction.
  if (d > 180.0f) d -= 360.0f;
  calculatedTargetRotation = r + d * std::clamp(k, 0.0f, 1.0f);
}

void WaterHoseObject::OnInputDirectionApplied(glm::vec2 targetDirection) {
  // A near-zero stick has no usable direction, so the previous target angle stays.
  if (std::abs(targetDirection.x) < 0.001f && std::abs(targetDirection.y) < 0.001f) return;
  const float tau = Get360AngleFrom(glm::vec3(targetDirection, 0.0f));
  const float r = CurrentRotation();
  // Not wrapped: a turn across the 0/360 seam uses the rate of the long way round.
  const float a = tau - r;
  float f = 0.0f;
  // Equal limits would divide by zero; the factor then stays 0 and the first rotation speed
  // applies.
  if (angleChangeRange.x != angleChangeRange.y)
    f = std::clamp((std::abs(a) - angleChangeRange.x) / (angleChangeRange.y - angleChangeRange.x), 0.0f, 1.0f);
  // With the default ranges, a difference of 50 degrees gives f = (50 - 10) / 80 = 0.5 and a rate
  // of 4. Over a 0.02 s frame the turn factor is 0.08, so the target moves 4 degrees.
  const float rate = rotationSpeedRange.x + (rotationSpeedRange.y - rotationSpeedRange.x) * f;
  TurnTowards(tau, engine::Time::deltaTime() * rate);
}

bool WaterHoseObject::IsWall(const engine::GameObject& other) {
  if (other.CompareLabel(kObstacleLabel)) return true;
  const int limitLayer = engine::LayerMask::NameToLayer(kLimitLayerName);
  // A negative index stands for no layer and must not count as a match.
  return limitLayer >= 0 && other.layer() == limitLayer;
}

void WaterHoseObject::WallSlide(const engine::Collision2D& collision) {
  if (!IsWall(collision.gameObject()) || collision.contacts.empty()) return;
  // A held stick takes precedence, so the slide does not fight the player's steering.
  if (game::WaterHoseInputController* input = waterHoseInputController.Get(); input && input->IsTapDown()) return;
  const glm::vec3 h3 = Get360DirectionFrom(CurrentRotation());
  const glm::vec2 h(h3.x, h3.y);
  const glm::vec2 n = collision.contacts.front().normal;
  const glm::vec2 t1(-n.y, n.x);  // n turned by +90°
  const glm::vec2 t2(n.y, -n.x);  // n turned by −90°
  // The tangent nearer to the heading wins. With a normal of (-1, 0) the candidates are (0, -1)
  // and (0, 1), so a heading of (0.6, 0.8) slides upwards. A head-on hit ties and takes t2.
  const glm::vec2 tangent = AngleBetween(h, t1) < AngleBetween(h, t2) ? t1 : t2;
  // Contacts arrive per physics step, hence the fixed step time. With the default speed of 10 and
  // a 0.02 s step, each call closes a fifth of the remaining angle.
  TurnTowards(Get360AngleFrom(glm::vec3(tangent, 0.0f)), idleTurningSpeed * engine::Time::fixedDeltaTime());
}

void WaterHoseObject::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::GameObject& other = collision.gameObject();
  if (!dead) {
    if (Water* water = other.GetComponent<Water>())
      if (!CollectDrop(*water, collision)) return;
    if (!dead)
      if (FinalWaterResource* reservoir = other.GetComponent<FinalWaterResource>())
        ReachReservoir(*reservoir, collision);
  }
  // A dead hose skips pickups but still reaches the wall handling. A drop that found the storage
  // full has already returned above.
  WallSlide(collision);
}

void WaterHoseObject::OnCollisionStay2D(const engine::Collision2D& collision) { WallSlide(collision); }

int WaterHoseObject::FreeWaterCapacity() {
  InventoryManager* inventory = InventoryManager::Instance();
  // More water than fits counts as no room: a pickup never takes water out of the inventory.
  return inventory ? std::max(inventory->GetRemainingWaterCapacity(), 0) : 0;
}

// The label sits as far from the centre as the contact does. For a centre of (2, 3) and a contact
// of (2.5, 3), the hit is from the side, so the label goes to (2, 3.5).
void WaterHoseObject::ShowLabel(glm::vec3 centre, glm::vec2 contact, int amount) {
  const glm::vec2 c(centre.x, centre.y);
  const glm::vec2 d = contact - c;
  const float distance = glm::length(d);
  // A contact at the centre has no direction; using zero avoids dividing by zero and leaves the
  // label practically on the centre.
  const glm::vec2 u = distance <= 1e-5f ? glm::vec2(0.0f) : d / distance;
  // A side hit puts the label above the pickup, a hit from above or below to its right.
  const glm::vec2 offsetDirection = std::abs(u.x) > std::abs(u.y) ? glm::vec2(0.0f, 1.0f) : glm::vec2(1.0f, 0.0f);
  const glm::vec2 point = c + offsetDirection * distance;
  // A missing label template only drops the label; the pickup itself goes on.
  if (plusNumberPrefab.empty() || !engine::Templates::Has(plusNumberPrefab)) return;
  engine::ui::Canvas* labels = canvas.Get();
  engine::GameObject* label = engine::Instantiate(plusNumberPrefab, labels ? &labels->transform() : nullptr, true);
  if (!label) return;
  label->transform().SetPositionAndRotation(glm::vec3(point, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (auto* text = label->GetComponentInChildren<engine::ui::Text>(true)) text->SetText("+" + std::to_string(amount));
}

bool WaterHoseObject::CollectDrop(Water& water, const engine::Collision2D& collision) {
  const glm::vec3 centre = water.transform().position();
  const glm::vec2 contact = collision.contacts.empty() ? glm::vec2(centre) : collision.contacts.front().point;
  const int count = water.OnCollect();
  // Only what fits is credited to the storage and shown. A drop of 5 with room for 3 stores 3 and
  // shows "+3", while the hose's own refill below is not cut.
  const int stored = std::min(count, FreeWaterCapacity());
  ShowLabel(centre, contact, stored);

  // The hose's refill depends on the drop's band, not on its count; the bands are tested top first.
  float gain = static_cast<float>(count);
  // When there is no level, or no band has this count, the gain stays the raw count.
  if (LevelManager* level = LevelManager::Instance()) {
    if (count == level->topLandPieces.waterDropCount) gain = kTopDropGain;
    else if (count == level->middleLandPieces.waterDropCount) gain = kMiddleDropGain;
    else if (count == level->bottomLandPieces.waterDropCount) gain = kBottomDropGain;
  }

  if (waterHoseMaterial) {
    // A second pickup during the animation stops the old tween and restarts from the start offset,
    // so two tweens never drive the same value.
    offsetTween_.Kill();
    waterHoseMaterial->SetFloat(kMainTextureOffsetX, kOffsetStart);
    // The weak pointer lets the material be freed while the tween still exists; the callbacks then
    // do nothing useful and write nothing.
    std::weak_ptr<engine::Material> weak = waterHoseMaterial;
    offsetTween_ = engine::Tweens::To<float>(
                       [weak] {
                         auto m = weak.lock();
                         return m ? m->GetFloat(kMainTextureOffsetX) : 0.0f;
                       },
                       [weak](float v) {
                         if (auto m = weak.lock()) m->SetFloat(kMainTextureOffsetX, v);
                       },
                       kOffsetEnd, duration)
                       .SetEase(engine::Ease::Linear)
                       .SetTarget(this);
  }

  // Water and total grow together, so the share shown in the pipe stays below full after a loss:
  // 1.5 of 3 plus 0.8 becomes 2.3 of 3.8, about 61 percent.
  currenthealth += gain;
  TotalHealth += gain;
  totalCollectedWater_ = currenthealth;
  if (RootMiniGameManager* manager = RootManager()) manager->OnWaterCollected(stored);
  RootMiniGameManager::RaiseOnWaterHoseHealthChanged(currenthealth);

  InventoryManager* inventory = InventoryManager::Instance();
  // Capacity is checked last, so a drop touched with full storage is still used up and still
  // refills the hose. The result only tells the caller to skip the rest of the collision.
  if (inventory && !inventory->CanCollectWater()) {
    if (MiniGameplaySceneUIManager* ui = MiniGameplaySceneUIManager::Instance())
      if (auto* popup = ui->GetView<NotEnoughCapacityView>()) popup->Show();
    return false;
  }
  return true;
}

void WaterHoseObject::ReachReservoir(FinalWaterResource& reservoir, const engine::Collision2D& collision) {
  const glm::vec3 centre = reservoir.transform().position();
  const glm::vec2 contact = collision.contacts.empty() ? glm::vec2(centre) : collision.contacts.front().point;
  const int stored = std::min(reservoir.waterResourceCount, FreeWaterCapacity());
  ShowLabel(centre, contact, stored);
  // Zero already meets the death condition, so the drain below ends the run even on a frame of
  // zero length. The stored amount is reported before that happens.
  currenthealth = 0.0f;
  if (RootMiniGameManager* manager = RootManager()) manager->OnWaterCollected(stored);
  // The frame's drain at once: the water goes below zero and the hose dies, which ends the run.
  DrainStep(engine::Time::deltaTime());
}

void WaterHoseObject::OnTriggerEnter2D(engine::Collider2D& other) {
  SoilLayer* layer = other.gameObject().GetComponent<SoilLayer>();
  if (!layer) return;
  SoilLayer* last = lastCollidedSoilLayer.Get();
  // Touching the same layer again must not add its speed change a second time.
  if (layer == last) return;
  // A layer without a top layer is always new; only a set top layer that the hose just left holds it back.
  if (layer->GetTopLayer() && layer->GetTopLayer() == last) return;
  lastCollidedSoilLayer = engine::Handle<SoilLayer>(layer);
  // The layer's value is added, so a negative one slows the hose. The cap also lowers a speed that
  // is already too high: with a maximum of 2.2 and a change of 0.5, both 2 and 3 end at 2.2.
  moveSpeed = std::min(moveSpeed + layer->GetSpeedResistance(), layer->MaxSpeed());
}

void WaterHoseObject::SetTrails(bool enable) {
  engine::TrailRenderer* pipe = pipeTrailRenderer.Get();
  engine::TrailRenderer* water = waterTrailRenderer.Get();
  // The pipe's state stands for both trails, and a true value also proves that the pipe pointer
  // used below is not null.
  const bool shown = pipe && pipe->enabled();
  if (enable) {
    if (shown) return;
    if (pipe) pipe->SetEnabled(true);
    if (water) water->SetEnabled(true);
    return;
  }
  if (!shown) return;
  if (auto* line = waterHoseRemainingWaterCustomTrailRenderer.Get()) line->ResetTrail();
  // Clearing before hiding discards the old points, so the next showing does not connect them to
  // the new position.
  pipe->Clear();
  pipe->SetEnabled(false);
  if (water) {
    water->Clear();
    water->SetEnabled(false);
  }
}

void WaterHoseObject::StartWaterPath() {
  if (auto* path = waterHosePathMaker.Get()) path->StartTracingPath();
}

engine::Routine WaterHoseObject::RestartTrail() {
  for (auto* trail : {pipeTrailRenderer.Get(), waterTrailRenderer.Get()}) {
    if (!trail) continue;
    trail->Clear();
    trail->SetEnabled(false);
  }
  co_await engine::NextFrame{};
  // The handles are resolved again after the wait, because a trail may have been destroyed during
  // that frame.
  for (auto* trail : {pipeTrailRenderer.Get(), waterTrailRenderer.Get()})
    if (trail) trail->SetEnabled(true);
}

void WaterHoseObject::UpdateWaterInPipe() {
  engine::TrailRenderer* water = waterTrailRenderer.Get();
  if (!water || water->positionCount() == 0) return;
  // A total of zero counts as empty instead of dividing by zero. The small minimum keeps the
  // second alpha key after the one at 0.
  const float share = std::max(TotalHealth > 0.0f ? currenthealth / TotalHealth : 0.0f, 0.001f);
  // With 1.2 of 3 left the share is 0.4: the trail is opaque up to 0.4 of its length and fades to
  // transparent by 0.45.
  water->SetColorGradient(
      engine::Gradient(waterGradient.ColorKeys(), {{1.0f, 0.0f}, {1.0f, share}, {0.0f, share + 0.05f}, {0.0f, 1.0f}}));
}

float WaterHoseObject::WaterFill() {
  InventoryManager* inventory = InventoryManager::Instance();
  if (!inventory) return 0.0f;
  const int water = inventory->GetInventoryItemAmount(kWaterItemId);
  const int capacity = inventory->GetWaterCapacity();
  if (capacity <= 0) return water > 0 ? 1.0f : 0.0f;
  // Storage of 30 out of 40 gives 0.75; holding more than the capacity still gives 1.
  return std::clamp(static_cast<float>(water) / static_cast<float>(capacity), 0.0f, 1.0f);
}

float WaterHoseObject::TankTarget(float currentHeight) const {
  // A half-full storage asks for a scale of 0.695, but a tank already at 0.9 stays at 0.9.
  return std::max(currentHeight, WaterFill() * kFullTankHeightScale);
}

void WaterHoseObject::ApplyTankFullEffect() {
  if (engine::GameObject* effect = tankFullPS.Get()) effect->SetActive(WaterFill() >= 1.0f);
}

void WaterHoseObject::SetWaterTankScaleImmediate() {
  engine::Transform* tank = waterTank.Get();
  if (!tank) return;
  glm::vec3 scale = tank->localScale();
  scale.y = TankTarget(scale.y);
  tank->SetLocalScale(scale);
  ApplyTankFullEffect();
}

void WaterHoseObject::UpdateWaterTank() {
  if (!waterTank) return;
  // The earlier fill is stopped first, or two routines would write the same scale. The new one
  // starts from whatever height the old one had reached.
  StopRoutine(tankRoutine_);
  if (!isActiveAndEnabled()) {
    // No routine can run on an inactive hose; the fill lands at once instead.
    SetWaterTankScaleImmediate();
    return;
  }
  tankRoutine_ = StartRoutine(TankFill());
}

engine::Routine WaterHoseObject::TankFill() {
  engine::Transform* tank = waterTank.Get();
  if (!tank) co_return;
  const glm::vec3 start = tank->localScale();
  const float target = TankTarget(start.y);
  if (std::abs(target - start.y) < 0.01f) co_return;
  float elapsed = 0.0f;
  while (elapsed < kTankFillSeconds) {
    const float t = std::clamp(elapsed / kTankFillSeconds, 0.0f, 1.0f);
    // Smoothstep easing starts and ends gently: a quarter of the time covers about 16 percent of
    // the height, half the time exactly 50 percent.
    const float eased = t * t * (3.0f - 2.0f * t);
    tank->SetLocalScale({start.x, std::max(start.y, start.y + (target - start.y) * eased), start.z});
    elapsed += engine::Time::deltaTime();
    co_await engine::NextFrame{};
    // The tank is looked up again after each wait, since it may have been destroyed in between.
    tank = waterTank.Get();
    if (!tank) co_return;
  }
  // The loop ends without drawing the last step, so the exact target is set here, before the
  // full-tank effect is updated.
  tank->SetLocalScale({start.x, target, start.z});
  ApplyTankFullEffect();
}

}  // namespace game
