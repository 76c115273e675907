// One loaded band of the shaft: 36 cells in row order, its saved position and its move step.
#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/AnimationCurve.h"
#include "engine/assets/Templates.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace game {

class MineBaseCell;

/// Made from the area template by MineAreaManager, named "MineArea-" + id. Its cells are set in
/// the template, ordered row by row from the top.
class MineArea : public engine::Component {
 public:
  static constexpr const char* AREA_POS = "AreaPosition";

  int areaId = 0;
  /// The cells (template-set), row by row from the top.
  std::vector<engine::Handle<MineBaseCell>> cells;
  /// Sideways excursion of the move.
  float _shakeOffset = 0.05f;
  /// Seconds one move step takes.
  float _moveTime = 0.65f;
  /// Sideways shape of the move over 0..1.
  engine::AnimationCurve _shakeCurve = engine::AnimationCurve::Linear(0, 0, 1, 0);
  /// Template of the decorative room, or none.
  std::shared_ptr<const engine::Template> _specialRoom;

  /// A saved area: its position comes from the saved map (zero when missing).
  void Init(int id, const nlohmann::ordered_json& data);
  /// A new area at `position`.
  void Init(int id, glm::vec3 position);

  bool IsAreaMoving() const { return moveRoutine_.IsRunning(); }
  glm::vec3 Position() const;
  /// Saves the current local position.
  void Save();
  nlohmann::ordered_json GetSaveData() const;
  void SavePosition(glm::vec3 position);
  /// Drops every cell's saved data; only the last call writes the record.
  void RemoveAllCellSavedData();
  /// One advance step by `offset`; the last area of the list also counts the floor.
  void MoveArea(glm::vec3 offset, bool isLast);
  /// Removes the area once its last cell is above the top line.
  void CheckForRemove();

  void UnlockSpecificCell(const std::vector<int>& cellIds);
  void UnlockTmpLockCells();
  void LockTutorialLockCells(const std::vector<int>& cellIds);
  void UnlockTutorialLockCells();

 private:
  void Setup(int id, glm::vec3 position);
  engine::Routine Move(float moveTime, glm::vec3 target, bool isLast);

  engine::RoutineHandle moveRoutine_;
};

}  // namespace game
