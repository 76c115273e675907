// The mine's effect pools and playback.
#include "game/minigames/mine/MineVFXManager.h"

#include "engine/core/GameObject.h"

#include "game/foundation/managers/CoroutineRunner.h"
#include "game/foundation/managers/ObjectPool.h"
#include "game/minigames/mine/MineBaseCell.h"
#include "game/minigames/mine/MineEffects.h"

namespace game {
namespace {

// Without an ObjectPool or a template this does nothing, so an unset effect simply gets no pool
// and Init can go on with the next one.
void Pool(const MineVFXManager::TemplateRef& tmpl, int size) {
  if (ObjectPool* pool = ObjectPool::Instance(); pool && tmpl) pool->CreatePool(tmpl, size);
}

// Returns null for an unset template. With no ObjectPool it builds a fresh copy under the parent
// instead; RecycleCopy makes the same choice at the other end, so the two must stay paired.
engine::GameObject* SpawnUnder(const MineVFXManager::TemplateRef& tmpl, engine::Transform* parent) {
  if (!tmpl) return nullptr;
  if (ObjectPool* pool = ObjectPool::Instance()) return pool->Spawn(tmpl, parent);
  return engine::Instantiate(*tmpl, parent, true);
}

// Takes a handle because the copy hangs under a cell and may be gone before its effect ends; an
// empty handle is ignored.
void RecycleCopy(const engine::Handle<engine::GameObject>& copy) {
  engine::GameObject* go = copy.Get();
  if (!go) return;
  if (ObjectPool* pool = ObjectPool::Instance()) {
    pool->Recycle(*go);
  } else {
    engine::Object::Destroy(*go);
  }
}

}  // namespace

// This pool is made apart from Init, and ResetManager leaves it out: plus-number copies go back
// through CreatePlusEffect and its routine.
void MineVFXManager::Start() { Pool(plusNumberEffect, 10); }

void MineVFXManager::Init() {
  Pool(_dirtParticel, 20);
  Pool(_stoneParticel, 20);
  Pool(_axeTool, 5);
  Pool(_bombTool, 5);
  Pool(_explosiveTool, 10);
  Pool(_drillTool, 5);
  Pool(freeChest, 1);
  Pool(premiumChest, 1);
  Pool(smokeAnimation, 5);
}

void MineVFXManager::ResetManager() {
  ObjectPool* pool = ObjectPool::Instance();
  if (!pool) return;
  for (const TemplateRef* t : {&_axeTool, &_bombTool, &_explosiveTool, &_drillTool, &_stoneParticel, &_dirtParticel,
                               &freeChest, &premiumChest, &smokeAnimation})
    if (*t) pool->RecycleAll(*t);
}

// The drill works on a list of cells and has its own method, PlayDrillAnimation. Here it falls
// into the last branch like NONE: nothing plays, but the continuation still runs so the caller is
// not left waiting.
void MineVFXManager::PlayMineToolAnimation(MineToolType type, MineBaseCell& cell, Action onComplete) {
  if (type == MineToolType::PickAxe) {
    PlayAxeAniamtion(cell.transform(), std::move(onComplete));
  } else if (type == MineToolType::Bomb) {
    PlayBombAnimation(cell.transform(), std::move(onComplete));
  } else if (onComplete) {
    onComplete();
  }
}

void MineVFXManager::PlayAxeAniamtion(engine::Transform& cell, Action endAction) {
  PlayOneShot(_axeTool, cell, std::move(endAction));
}
void MineVFXManager::PlayBombAnimation(engine::Transform& cell, Action endAction) {
  PlayOneShot(_bombTool, cell, std::move(endAction));
}
void MineVFXManager::PlayExplosiveAnimation(engine::Transform& cell, Action endAction) {
  PlayOneShot(_explosiveTool, cell, std::move(endAction));
}
void MineVFXManager::StartFreeChestAnimation(engine::Transform& cell, Action action) {
  PlayOneShot(freeChest, cell, std::move(action));
}
void MineVFXManager::StartPremiumChestAnimation(engine::Transform& cell, Action action) {
  PlayOneShot(premiumChest, cell, std::move(action));
}

// Shared path of the single-cell effects. The end action goes to the effect, while the recycling
// is a second callback, so the game can continue at a different moment from the copy's return.
void MineVFXManager::PlayOneShot(const TemplateRef& tmpl, engine::Transform& cell, Action endAction) {
  engine::GameObject* copy = SpawnUnder(tmpl, &cell);
  auto* effect = copy ? copy->GetComponent<MiningBaseAnimation>() : nullptr;
  if (!effect) {
    // A template that spawns but lacks the effect component gives its copy straight back before
    // the caller continues.
    if (copy) RecycleCopy(engine::Handle<engine::GameObject>(copy));
    if (endAction) endAction();
    return;
  }
  // The small z offset keeps the effect from lying at exactly the cell's own depth.
  copy->transform().SetLocalPosition(glm::vec3(0, 0, -0.1f));
  engine::Handle<engine::GameObject> handle(copy);
  effect->PlayMiningToolAnimation(std::move(endAction), [handle] { RecycleCopy(handle); });
}

void MineVFXManager::StartPremiumChestDestroyAnimation(engine::Transform& cell) {
  engine::GameObject* copy = SpawnUnder(premiumChest, &cell);
  auto* effect = copy ? copy->GetComponent<MiningBaseAnimation>() : nullptr;
  if (!effect) return;
  engine::Handle<engine::GameObject> handle(copy);
  effect->PlayDestroyAnimation([handle] { RecycleCopy(handle); });
}

// Smoke and drill both spawn under the first cell, so an empty list or a null first entry has
// nowhere to play and completes at once.
void MineVFXManager::PlayDrillAnimation(const std::vector<MineBaseCell*>& cells, Action OnComplete) {
  if (cells.empty() || !cells.front()) {
    if (OnComplete) OnComplete();
    return;
  }
  engine::Transform& first = cells.front()->transform();
  if (engine::GameObject* smoke = SpawnUnder(smokeAnimation, &first)) {
    engine::Handle<engine::GameObject> handle(smoke);
    // The smoke is only decoration: if its component is absent the copy goes back and the drill
    // still runs. It never touches OnComplete.
    if (auto* s = smoke->GetComponent<MineToolSmokeAnimation>()) {
      s->PlaySmokeAnimation(cells, [handle] { RecycleCopy(handle); });
    } else {
      RecycleCopy(handle);
    }
  }
  engine::GameObject* drillCopy = SpawnUnder(_drillTool, &first);
  auto* drill = drillCopy ? drillCopy->GetComponent<MiningBaseAnimation>() : nullptr;
  if (!drill) {
    if (drillCopy) RecycleCopy(engine::Handle<engine::GameObject>(drillCopy));
    // Without the drill effect the cells still break, in order.
    for (std::size_t i = 0; i < cells.size(); ++i)
      if (cells[i]) cells[i]->PlayCellBreakAnimation(i + 1 == cells.size());
    // Runs after the loop has started every break. With three cells the loop passes false, false,
    // true, so the flag marks the final entry.
    if (OnComplete) OnComplete();
    return;
  }
  engine::Handle<engine::GameObject> handle(drillCopy);
  // The continuation runs before the copy is returned. The handle matters here, since the
  // continuation may already have removed the copy.
  drill->PlayMiningToolAnimation(cells, [handle, OnComplete] {
    if (OnComplete) OnComplete();
    RecycleCopy(handle);
  });
}

// ROCK and NONE match neither template and give null, so callers must check. No recycling is
// started here; a copy handed out stays with the caller until it is recycled or ResetManager
// collects it.
MineCellParticleAnimation* MineVFXManager::GetMinecellParticleAnimation(MineCellBlockType type,
                                                                        engine::Transform& parent) {
  const TemplateRef* tmpl = nullptr;
  if (type == MineCellBlockType::STONE) tmpl = &_stoneParticel;
  if (type == MineCellBlockType::DIRT) tmpl = &_dirtParticel;
  if (!tmpl) return nullptr;
  engine::GameObject* copy = SpawnUnder(*tmpl, &parent);
  return copy ? copy->GetComponent<MineCellParticleAnimation>() : nullptr;
}

void MineVFXManager::CreatePlusEffect(int size, glm::vec3 startPos) {
  engine::Transform* parent = poolParent.Get();
  engine::GameObject* copy = SpawnUnder(plusNumberEffect, parent);
  if (!copy) return;
  // The quaternion is w first, so this is the identity. Rotation and position are set in world
  // space, after parenting, so the parent's own pose does not shift the number.
  copy->transform().SetRotation(glm::quat(1, 0, 0, 0));
  copy->transform().SetPosition(startPos);
  if (auto* plus = copy->GetComponent<PlusNumberEffect>()) plus->PlayAnimation(size);
  // The delayed return needs a routine on this object. While the object is inactive the copy goes
  // back immediately rather than staying out of its pool.
  if (gameObject().activeInHierarchy()) {
    StartRoutine(RecyclePlusLater(engine::Handle<engine::GameObject>(copy)));
  } else {
    RecycleCopy(engine::Handle<engine::GameObject>(copy));
  }
}

// The handle is taken by value so that it lives in the coroutine's frame across the wait; a
// reference could dangle after the first suspension.
engine::Routine MineVFXManager::RecyclePlusLater(engine::Handle<engine::GameObject> copy) {
  co_await engine::Seconds{1.0};
  RecycleCopy(copy);
}

}  // namespace game
