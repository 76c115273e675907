// One install cost of the build card: what is needed, how much is held, and a Go button when short.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "game/town/model/BaseBuildingCost.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class BuildBuildingsView;

/// A row of the card's fixed pool; an inactive row is free. A row keeps its last cost while hidden
/// (ResetUI runs only when the row is filled again). The Go button hands its action to the build
/// screen, which runs it once its hide has completed.
class SingleRequirementUIView : public engine::Component {
 public:
  using SpritePtr = std::shared_ptr<const engine::Sprite>;
  using Action = std::function<void()>;

  /// Draws `cost`: backgrounds, icon, name, "held/needed" with the held amount coloured, the tick,
  /// the Go button (shown only when the cost is short); activates the row. A null cost draws an
  /// empty row that counts as short.
  void SetView(std::shared_ptr<const BaseBuildingCost> cost);
  /// The Go button: hides the build screen and hands it this row's action.
  void OnGoButton();
  /// The action the Go button hands over (none clears it).
  void SetButtonAction(Action action) { _action = std::move(action); }
  /// Stores the cost without drawing it.
  void InitializeBaseBuildingCost(std::shared_ptr<const BaseBuildingCost> cost) { baseBuildingCost = std::move(cost); }
  /// Forgets the cost and the action.
  void ResetUI();

  /// Whether the cost last drawn could be paid then.
  bool IsEnoughToBuild() const { return isEnoughToBuild; }
  /// The cost shown (kept while hidden), or null.
  const std::shared_ptr<const BaseBuildingCost>& GetBaseBuildingCost() const { return baseBuildingCost; }
  /// The Go button's transform (tutorial pointers aim at it), or null.
  engine::Transform* GoButton() const;
  /// Whether a Go action is set.
  bool HasButtonAction() const { return static_cast<bool>(_action); }

  // ---- set by the builder
  engine::Handle<engine::ui::Image> _bgImage;
  SpritePtr _enoughBgSprite;
  SpritePtr _notEnoughBgSprite;
  engine::Handle<engine::ui::Image> _iconBgImage;
  SpritePtr _enoughIconBgSprite;
  SpritePtr _notEnoughIconBgSprite;
  engine::Handle<engine::ui::Image> _inventoryImg;
  engine::Handle<engine::ui::Text> _inventoryName;
  engine::Handle<engine::ui::Text> _inventoryCount;
  engine::Color _enoughCoinTextColor{0.18f, 0.55f, 0.20f};
  engine::Color _noCoinTextColor{0.80f, 0.18f, 0.15f};
  engine::Handle<engine::ui::Image> _tickImg;
  SpritePtr _rightTick;
  SpritePtr _wrongTick;
  engine::Handle<engine::GameObject> _goBtn;
  /// Tint of currency icons (item icons are drawn white).
  engine::Color _iconBlueColor{0.35f, 0.60f, 0.95f};
  /// The screen the Go button closes; when empty, the town's registered build screen.
  engine::Handle<BuildBuildingsView> buildBuildingsView;

 private:
  BuildBuildingsView* Screen() const;

  bool isEnoughToBuild = false;
  Action _action;
  std::shared_ptr<const BaseBuildingCost> baseBuildingCost;
};

}  // namespace game
