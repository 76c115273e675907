// Plays the mine's effects from pooled copies and returns each copy when its effect ends.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/assets/Templates.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include "game/foundation/managers/Manager.h"
#include "game/minigames/mine/MineTypes.h"

namespace game {

class MineBaseCell;
class MineCellParticleAnimation;

/// Lives with the mine's content. A missing template never blocks the game: the caller's
/// continuation still runs (at once, or after the effect's landing time when it plays).
class MineVFXManager : public SerializedManager<MineVFXManager> {
 public:
  using TemplateRef = std::shared_ptr<const engine::Template>;
  using Action = std::function<void()>;

  TemplateRef _dirtParticel;
  TemplateRef _stoneParticel;
  TemplateRef _axeTool;
  TemplateRef _bombTool;
  TemplateRef _explosiveTool;
  TemplateRef _drillTool;
  TemplateRef freeChest;
  TemplateRef premiumChest;
  TemplateRef smokeAnimation;
  TemplateRef plusNumberEffect;
  /// Parent of the plus-number copies.
  engine::Handle<engine::Transform> poolParent;

  /// Makes the effect pools (the plus-number pool exists from the start).
  void Init();
  /// Returns every copy but the plus numbers to its pool.
  void ResetManager();
  /// Pick-axe or bomb strike at the cell.
  void PlayMineToolAnimation(MineToolType type, MineBaseCell& cell, Action onComplete);
  void PlayAxeAniamtion(engine::Transform& cell, Action endAction);
  void PlayBombAnimation(engine::Transform& cell, Action endAction);
  void PlayExplosiveAnimation(engine::Transform& cell, Action endAction);
  void StartFreeChestAnimation(engine::Transform& cell, Action action);
  void StartPremiumChestAnimation(engine::Transform& cell, Action action);
  void StartPremiumChestDestroyAnimation(engine::Transform& cell);
  /// The drill and its smoke over `cells` (at least one).
  void PlayDrillAnimation(const std::vector<MineBaseCell*>& cells, Action OnComplete);
  /// A particle copy for dirt or stone under `parent`; null for any other type.
  MineCellParticleAnimation* GetMinecellParticleAnimation(MineCellBlockType type, engine::Transform& parent);
  void CreatePlusEffect(int size, glm::vec3 startPos);
  void PlayPlusEffectAnimation(int size, glm::vec3 startPos) { CreatePlusEffect(size, startPos); }

 protected:
  void OnManagerAwake() override { OnLoadingDone(); }
  void Start() override;

 private:
  void PlayOneShot(const TemplateRef& tmpl, engine::Transform& cell, Action endAction);
  engine::Routine RecyclePlusLater(engine::Handle<engine::GameObject> copy);
};

}  // namespace game
