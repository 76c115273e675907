// The selected tool, the gate in front of a tool use, and the tool cursor.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/event/ListenerList.h"
#include "engine/physics3d/RaycastHit.h"

#include "game/foundation/managers/Manager.h"
#include "game/minigames/mine/MineTypes.h"

namespace engine {
class Transform;
namespace ui {
class Canvas;
}
}  // namespace engine

namespace game {

class MineBaseCell;
class MiningTool;

/// Holds the selected tool and turns a release on a cell into one spent unit and a tool use.
class MiningHelper : public SerializedManager<MiningHelper> {
 public:
  engine::Handle<MiningTool> miningTool;
  MineToolType selectedMineToolType = MineToolType::NONE;
  bool IsMiningEnable = false;

  MiningTool* GetMiningTool() const { return miningTool.Get(); }
  /// Selects `type`, shows or hides the cursor and puts it at the button.
  void OnMineButtonDragBegin(MineToolType type, engine::Transform& button, bool isToolEnable);
  /// Highlights the selected tool's reach around the cell.
  void OnMineToolDrag(MineBaseCell* cell);
  /// The gate: highlights off; then refuses silently while an area moves, while a tool runs,
  /// without a tool, when the cell refuses it or its reach has nothing to break.
  void Mine(MineBaseCell* cell);
  /// Spends one unit; on success the shaft uses the tool and `onMineToolUse` is raised.
  void UseMineTool(MineBaseCell* cell);
  /// Selects the pick-axe as its button would.
  void SelectPickAxe();
  void OnMineToolPutInWorld();
  void OnMineToolUse(MineBaseCell* cell, MineToolType type) { onMineToolUse.Invoke(cell, type); }
  template <class T>
  bool RegisterOnMineToolUse(T* o, void (T::*m)(MineBaseCell*, MineToolType)) {
    return onMineToolUse.Add(o, m);
  }
  template <class T>
  bool DeregisterOnMineToolUse(T* o, void (T::*m)(MineBaseCell*, MineToolType)) {
    return onMineToolUse.Remove(o, m);
  }
  void SetEnableMining(bool enable) { IsMiningEnable = enable; }
  void Init() {
    IsMiningEnable = false;
    selectedMineToolType = MineToolType::NONE;
  }
  void SyncToolPosition();
  void ResetMiningToolPosition();
  void ShowToastMessage(const std::string&) {}
  void PointAnimation(MineToolType, MineBaseCell*) {}

 protected:
  void OnManagerAwake() override { OnLoadingDone(); }

 private:
  engine::ListenerList<MineBaseCell*, MineToolType> onMineToolUse;
};

/// Hears the mini-game scene's touches and casts rays into the shaft.
class MineToolItemMovement : public engine::Component {
 public:
  /// Layers of the cells' colliders.
  int cellLayerMask = -1;
  /// Layers of the rest of the mine's world.
  int worldLayer = 0;
  engine::RaycastHit hit;
  float itemClickDownTime = 0.0f;
  static constexpr float itemClickDeltaTime = 0.25f;

  void InitToolMovementEvents();
  void ItemDown(glm::vec3 pos);
  void ItemDrag(glm::vec3 pos);
  void ItemPut(glm::vec3 pos);
  /// A ray from `pos` along the scene camera's forward direction.
  bool GetRayHit(glm::vec3 pos, engine::RaycastHit& out, int layerMask) const;
  bool ItemPick(glm::vec3) const;

 protected:
  void OnDestroy() override;

 private:
  MineBaseCell* CellUnder(glm::vec3 pos);
  bool GateOpen() const;
  bool registered_ = false;
};

/// The tool cursor in the interface layer: the selected tool's picture under the finger.
class MiningTool : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _bombAnimation;
  engine::Handle<engine::GameObject> _drillAnimation;
  engine::Handle<engine::GameObject> _axeAnimation;
  bool isRenderActive = false;

  engine::ui::Canvas* Canvas() const;
  void ActiveSprite(bool isActive, MineToolType toolType);
  void SetDefaultData(bool isActive);
  void HideSprite();
  void SyncPositionWithMouse();
  void Init(MineToolType type) { ActiveSprite(true, type); }
  void PlayAxeAnimation(bool on);
  void PlayDrillAnimation(bool on);
  void PlayBombAnimaton(bool on);
};

}  // namespace game
