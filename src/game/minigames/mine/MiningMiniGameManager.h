// The mine's mini-game manager: entry and exit, the camera rule, item templates and the tap gate.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"

#include "game/foundation/managers/MiniGameplaySceneManager.h"
#include "game/minigames/mine/MineTypes.h"

namespace game {

class MineToolItemMovement;

/// An item id and its templates by level.
struct MineItemResource {
  int mineItemId = 0;
  std::map<int, std::shared_ptr<const engine::Template>> mineLevelItems;

  /// The template of that level, or null.
  std::shared_ptr<const engine::Template> GetLevel(int level) const;
};

/// While the mine is loaded it is the single BaseMiniGameManager; the mine's parts reach it with
/// `BaseMiniGameManager::Instance()->Convert<MiningMiniGameManager>()`.
class MiningMiniGameManager : public BaseMiniGameManager {
 public:
  using ItemCallback = std::function<void(const std::shared_ptr<const engine::Template>&)>;

  std::vector<engine::Handle<engine::GameObject>> mineObjects;
  engine::Handle<MineToolItemMovement> mineToolItemMovement;
  std::vector<MineItemResource> mineItemResources;
  /// World height the camera shows at least.
  float requiredHeight = 9.5f;
  /// World width the camera shows at least.
  float requiredMinimumWidth = 5.0f;
  bool IsMineOpen = false;
  /// While false, touches on the shaft are ignored.
  bool CanTapOnCell = false;

  /// The canvas of the mini-game scene's view registry, or null.
  static engine::ui::Canvas* UICanvas();

  void Init();
  /// At least `requiredHeight` tall and `requiredMinimumWidth` wide.
  void SetMiniGameCamera();
  /// false closes the gate at once; true opens it 0.1 s of game time later.
  void SetCanTapOnCell(bool canTapOnCell);
  /// The shortage popup for a tool.
  void ShowMineToolBuyView(MineToolType type);
  /// Calls `onItemLoad` with the template of (id, level) when there is one.
  void GetItem(int itemID, int level, const ItemCallback& onItemLoad) const;
  /// The mine's exit, when its main screen has finished hiding.
  void CloseMine();
  void SetMineObjects(bool isActive);
  void StartGame() override {}
  void ResetGame() override {}
  void OpenMine();
  void RegisterOnMapMineButtonClick(std::function<void()> action) { onMapMineButtonClick = std::move(action); }
  void DergisterOnMapMineButtonClick() { onMapMineButtonClick = {}; }
  void OnMapMineButtonClick() {
    if (onMapMineButtonClick) onMapMineButtonClick();
  }

 protected:
  void OnMiniGameLoadingDone() override;

 private:
  /// Links the mine's parts that live in its views (the cursor, the odometer, the effects).
  void WireViews();
  engine::Routine OpenGateLater();
  std::function<void()> onMapMineButtonClick;
  engine::RoutineHandle gateRoutine_;
};

}  // namespace game
