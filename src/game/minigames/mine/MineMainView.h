// The mine's heads-up screen: tool counts, the pick-axe refill countdown, tool buttons and counters.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/time/TimeSpan.h"
#include "engine/ui/Text.h"

#include "game/interface/effects/VFXView.h"
#include "game/interface/hud/CoinCurrencyTopbarComponent.h"
#include "game/interface/hud/CurrencyTopbarComponents.h"
#include "game/interface/hud/InventoryTopbarComponents.h"
#include "game/interface/views/BaseView.h"
#include "game/interface/views/RectTransformFollower.h"
#include "game/minigames/mine/MineTypes.h"

namespace game {

class BaseMiningToolButton;
class ExclamationMarkAnimationView;

/// A view of the mini-game scene. Its currency listeners live from show to the end of its hide
/// (or its destruction); the end of its hide closes the mine.
class MineMainView : public BaseView {
 public:
  std::vector<engine::Handle<BaseMiningToolButton>> toolButtons;
  engine::Handle<engine::ui::Text> pickAxeText;
  engine::Handle<engine::ui::Text> bombText;
  engine::Handle<engine::ui::Text> drillText;
  engine::Handle<engine::ui::Text> mithrilText;
  engine::Handle<engine::GameObject> craftingTimerObject;
  engine::Handle<engine::ui::Text> timerText;
  engine::Handle<ExclamationMarkAnimationView> mineMarkAnimationView;
  engine::Handle<engine::GameObject> craftingButtonTimerIcon;
  engine::Handle<game::CoinCurrencyTopbarComponent> coinCurrencyTopbarComponent;
  engine::Handle<CurrencyTopbarComponents> gemsCurrencyTopbarComponent;
  std::vector<engine::Handle<InventoryTopbarComponents>> inventoryTopbarComponents;
  engine::Handle<RectTransformFollower> drillButtonFollower;
  engine::Handle<RectTransformFollower> axeButtonFollower;
  engine::Handle<RectTransformFollower> bombButtonFollower;
  /// The counts shown now (ahead of the text while a count-up runs).
  int pickAxe = 0;
  int bomb = 0;
  int drill = 0;

  /// Reads the tool counts, registers the listeners, unselects the buttons, points the button
  /// followers at the shaft's anchors, then the base show.
  void Show(Action action = {}, bool isForceShow = false) override;
  void ShowMine(Action showDoneAction);
  void SetSelectedMineButtonForTutorial(MineToolType mineToolType);
  void ResetMineButton();
  /// The button rectangle of a tool's mine item id (2, 5, 8); null for other ids.
  engine::Transform* GetMineToolTransform(int mineItemId) const;
  engine::Transform* GetPickAxeTransform() const;
  engine::Transform* GetDrillTransform() const;
  engine::Transform* GetBombTransform() const;
  /// The first item counter of that inventory id, or null.
  InventoryTopbarComponents* FindInventoryComponent(int inventoryItemType) const;
  game::CoinCurrencyTopbarComponent* CoinCurrencyTopbarComponent() const { return coinCurrencyTopbarComponent.Get(); }
  game::CurrencyTopbarComponents* GemsCurrencyTopbarComponent() const { return gemsCurrencyTopbarComponent.Get(); }
  VFXView* MineVFXView() const { return vFXView_.Get(); }

  // ---- buttons
  /// Hides the screen, then leaves for the town.
  void OnButtonClick_GoBack();
  void OnExitClicked();
  void OnCloseButtonClick();
  /// The back key leaves the mine as the back button does; hiding alone would strand the player
  /// in a closed mine.
  void OnBackButtonPressed() override { OnButtonClick_GoBack(); }
  void OnOfferButtonClick() {}
  void OnCraftButtonClick() {}
  void OnDrillToolAddButtonCLick() {}
  void OnBombToolAddButtonCLick() {}
  void OnPickAxeToolAddButtonCLick() {}
  void SetcraftingButtonTimerIcon(bool isActive);
  void SetMineNotification(bool isActive);
  bool IsTutorialFinish() const { return true; }
  void OnPickAxeAnimationEnd(int value, bool isLastObject);
  void OnBombAnimationEnd(int value, bool isLastObject);
  void OnDrillAnimationEnd(int value, bool isLastObject);
  void RegisterEvents() {}
  void DeRegisterEvents() {}

  void SetPickAxeValue(int value);
  void SetBombValue(int value);
  void SetDrillValue(int value);

 protected:
  void OnEnable() override;
  void OnDestroy() override;
  void OnViewShowDone() override;
  void OnViewHideDone() override;

 private:
  void RegisterCurrencyListeners();
  void RemoveCurrencyListeners();
  void SetEarnPickAxeValue(float amount, glm::vec3 position);
  void SetDeductedPickAxeValue(float amount, glm::vec3 position);
  void OnPickAxeTimeUpdate(engine::TimeSpan remaining);
  void OnPickAxeTimerStartOrStop(bool isStart, bool needToUpdate);
  void OnPickAxeUpdateByTimer(int units);
  void SetDeductedBombValue(float amount, glm::vec3 position);
  void SetEarnBombValue(float amount, glm::vec3 position);
  void SetDeductedDrillValue(float amount, glm::vec3 position);
  void SetEarnDrillValue(float amount, glm::vec3 position);
  void StartPickAxeCount(int target);
  engine::Routine DoAnimatePickAxeValueChange(float time, int startValue, int targetValue);
  engine::Routine DoAnimateTopBarValueChange(float time, int startValue, int targetValue,
                                             engine::Handle<engine::ui::Text> text);
  std::string PickAxeText(int value, int maximum) const;
  void WriteFollower(const engine::Handle<RectTransformFollower>& follower, engine::Transform* anchor);

  engine::RoutineHandle pickAxeCount_;
  engine::Handle<VFXView> vFXView_;
  Action showDoneAction_;
};

}  // namespace game
