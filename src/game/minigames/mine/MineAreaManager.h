// The shaft: loaded areas, the 6×18 grid, its advance and recycling, the floor count and tool reach.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/assets/Templates.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/event/ListenerList.h"
#include "engine/render/SpriteRenderer.h"

#include "game/foundation/managers/Manager.h"
#include "game/minigames/mine/MineTypes.h"

namespace game {

class MineArea;
class MineBaseCell;
class MineInOutAnimation;
class CounterAnimation;

/// Lives with the mine's content. Grid row 0 is the top row; an offset (x, y) names x rows
/// downward and y columns to the right. Heights of the four marker objects give the check line,
/// the top line, the collect band's lower edge and the bottom line.
class MineAreaManager : public SerializedManager<MineAreaManager> {
 public:
  using Action = std::function<void()>;

  // ---- content-set
  std::shared_ptr<const engine::Template> areaPrefab;
  int numberOfLoadedArea = 3;
  engine::Handle<engine::Transform> areaParent;
  int gridSizeX = 6;
  int gridSizeY = 18;
  std::map<MineToolType, std::vector<glm::vec2>> mineToolPositionData;
  std::vector<glm::vec2> explosivePosData;
  std::vector<glm::vec2> nearbyCellsPosData;
  glm::vec3 areaStartPosition{-3.0f, 2.5f, 0.0f};
  glm::vec3 areaSpawnOffset{0.0f, -6.0f, 0.0f};
  glm::vec3 areaMoveOffset{0.0f, 1.0f, 0.0f};
  engine::Handle<engine::Transform> moveCheckPoint;
  engine::Handle<engine::Transform> topPoint;
  engine::Handle<engine::Transform> topMidPoint;
  engine::Handle<engine::Transform> bottomPoint;
  engine::Handle<MineInOutAnimation> mineAnimation;
  engine::Handle<engine::Transform> drillButtonPosition;
  engine::Handle<engine::Transform> axeButtonPosition;
  engine::Handle<engine::Transform> bombButtonPosition;
  engine::Handle<CounterAnimation> counterAnimation;
  engine::Handle<engine::SpriteRenderer> refObject;

  // ---- state
  int playerFloor = 0;
  bool canPutMineTool = true;
  bool isMining = false;
  bool isAreaMove = true;
  /// The grid: gridSizeY rows of gridSizeX cells.
  std::vector<std::vector<engine::Handle<MineBaseCell>>> miningCells;
  /// Loaded areas, top first.
  std::vector<engine::Handle<MineArea>> areas;
  int LastLoadedAreaId = 0;
  engine::Handle<MineBaseCell> previousSelectedCell;

  // ---- field side
  /// Start of a visit: loads the shaft, builds the grid, plays the entry slide.
  void Init();
  /// End of a visit: the exit slide, then the field is emptied and `endAction` runs.
  void ResetManager(Action endAction);
  /// Advances while an open cell lies at or below the check line.
  void CheckForMoveArea();
  void SetMiningCells();
  void SetNearbyCells();
  std::vector<MineBaseCell*> GetNearbyCells(MineBaseCell& cell);
  void SetAllCellGraphics();
  std::vector<MineBaseCell*> GetCellsFromSetData(MineBaseCell& cell, const std::vector<glm::vec2>& offsets);
  /// (row, column) of the cell in the grid; (0, 0) when it is not in the grid.
  glm::ivec2 GetPosVectorOfCell(const MineBaseCell& cell) const;
  MineBaseCell* FindNearestUnBlockedCellInSameColumn(MineBaseCell& cell);
  /// The cell at (row, column), or null.
  MineBaseCell* CellAt(int row, int column) const;

  template <class T>
  bool RegisterOnAreaMoveComplete(T* o, void (T::*m)()) {
    return onAreaMoveComplete.Add(o, m);
  }
  template <class T>
  bool DeregisterOnAreaMoveComplete(T* o, void (T::*m)()) {
    return onAreaMoveComplete.Remove(o, m);
  }
  template <class T>
  bool RegisterOnCellUnlock(T* o, void (T::*m)(MineBaseCell*)) {
    return onCellUnlock.Add(o, m);
  }
  template <class T>
  bool DeRegisterOnCellUnlock(T* o, void (T::*m)(MineBaseCell*)) {
    return onCellUnlock.Remove(o, m);
  }
  template <class T>
  bool RegisterOnMineToolDrag(T* o, void (T::*m)(MineToolType, MineBaseCell*)) {
    return onMineToolDrag.Add(o, m);
  }
  template <class T>
  bool DeregisterOnMineToolDrag(T* o, void (T::*m)(MineToolType, MineBaseCell*)) {
    return onMineToolDrag.Remove(o, m);
  }
  void InvokeOnAreaMoveComplete() { onAreaMoveComplete.Invoke(); }
  void InvokeOnCellUnlock(MineBaseCell* cell) { onCellUnlock.Invoke(cell); }

  /// True when any loaded area is moving.
  bool IsAllAreaMoving() const;
  float TopPointPosition() const;
  float TopPointMidPosition() const;
  float MoveCheckPointPosition() const;
  float BottomPointPosition() const;
  engine::Transform* AreaParent() const { return areaParent.Get(); }
  const std::vector<glm::vec2>& ExplosivePosData() const { return explosivePosData; }
  bool IsAreaMove() const { return isAreaMove; }
  void SetIsAreaMove(bool v) { isAreaMove = v; }

  void RemoveArea(MineArea& area);
  void AddNewArea(const Action& onAddComplete);

  void SetEarnPlayerFloorValue(float value, glm::vec3 position);
  void SetPLayerFloorText(int value);
  void SetPlayerFloorValue(int value);

  // ---- guided dig (no caller in the game)
  MineBaseCell* FindCell(int areaId, int cellId) const;
  void LockCellTemp(int areaId, const std::vector<int>& cellIds);
  void UnlockTmpLockCell(int areaId);
  void LockTutorialCell(int areaId, const std::vector<int>& cellIds);
  void UnlockTutorialCell(int areaId);
  void CheckItemToMoveBellow(MineBaseCell& cell);

  // ---- tool side
  void InvokeOnMineToolDrag(MineToolType tool, MineBaseCell* cell) { onMineToolDrag.Invoke(tool, cell); }
  void OnMineToolDrag(MineToolType tool, MineBaseCell* cell);
  void SetHighLightCells(MineBaseCell& cell, MineToolType tool);
  void SetHighLightCellsForDrill(MineBaseCell& cell);
  void SetHighlightCellsForOtherTool(MineBaseCell& cell, MineToolType tool);
  void ResetHighLightedCells();
  std::vector<MineBaseCell*> GetMineCellsForDrill(MineBaseCell& cell);
  std::vector<MineBaseCell*> GetMineCellsForOtherTool(MineBaseCell& cell, MineToolType tool);
  bool IsAnyCellHasAnyBlockerToDestory(const std::vector<MineBaseCell*>& cells) const;
  bool ValidateCellsForUseMineTool(MineBaseCell& cell, MineToolType tool);
  bool CanPutMineTool() const { return canPutMineTool && !isMining; }
  void UseMineTool(MineBaseCell& cell, MineToolType tool);
  void UseDrillTool(MineBaseCell& cell, Action onComplete);
  void UseOtherMineTool(MineBaseCell& cell, MineToolType tool, Action onComplete);
  void PlayCellBreakAnimation(const std::vector<MineBaseCell*>& cells);
  void UseExplosive(MineBaseCell& cell);
  void PlayExplosiveAnimation(MineBaseCell& cell);
  std::vector<MineBaseCell*> GetBlastCells(MineBaseCell& cell);

 protected:
  void OnManagerAwake() override { OnLoadingDone(); }
  void OnManagerDestroy() override;

 private:
  void SetAreaData();
  void ValidateSavedAreas(const std::vector<int>& saved);
  void SetDefaultAreas();
  MineArea* MakeArea(int id);
  void ShowFloor(int value);
  void OnFloorEarned(float value, glm::vec3 position) { SetEarnPlayerFloorValue(value, position); }

  engine::ListenerList<MineToolType, MineBaseCell*> onMineToolDrag;
  engine::ListenerList<MineBaseCell*> onCellUnlock;
  engine::ListenerList<> onAreaMoveComplete;
  bool registered_ = false;
  bool loadStopped_ = false;
};

}  // namespace game
