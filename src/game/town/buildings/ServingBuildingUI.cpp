// What the restaurant's and the supermarket's floating views share.
#include "game/town/buildings/ServingBuildingUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/TovrenCurrencyCalculator.h"
#include "game/town/model/TovrenManager.h"

namespace game {
namespace {

using engine::GameObject;
using engine::ui::RectTransform;

// A coloured rectangle that serves as the backing of a label; the label is then made as its child,
// so switching the panel off hides both.
GameObject& Panel(engine::Transform& parent, std::string name, glm::vec2 position, glm::vec2 size,
                  engine::Color color) {
  GameObject& go = GameObject::Create<RectTransform>(std::move(name), &parent);
  auto* rect = static_cast<RectTransform*>(&go.transform());
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  go.AddComponent<engine::ui::Image>().SetColor(color);
  return go;
}

// Callers pass the panel's own size, so the centred text sits in the middle of its backing.
engine::ui::Text& Label(engine::Transform& parent, std::string name, std::string text, glm::vec2 size, int fontSize) {
  GameObject& go = GameObject::Create<RectTransform>(std::move(name), &parent);
  static_cast<RectTransform*>(&go.transform())->SetSizeDelta(size);
  auto& label = go.AddComponent<engine::ui::Text>();
  label.SetText(std::move(text));
  label.SetFontSize(fontSize);
  label.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  label.SetColor(engine::Color::White());
  return label;
}

}  // namespace

// With centred pivots the three parts stack without overlap: the multiplier covers y -24 to 24,
// the upgrade sign 42 to 86 and the add-server sign -78 to -34. The signs reach past the root's
// height of 120, so a change to one height or offset should be checked against the others.
void ServingBuildingUI::BuildParts(GameObject& root, ServingBuildingUI& view, std::string addServerText) {
  static_cast<RectTransform*>(&root.transform())->SetSizeDelta({240.0f, 120.0f});
  GameObject& multiplier =
      Panel(root.transform(), "MultiplierTextObject", {0, 0}, {220, 48}, engine::Color(0.12f, 0.12f, 0.16f, 0.8f));
  view._multiplierTextObject = engine::Handle<GameObject>(&multiplier);
  view._multiplierText =
      engine::Handle<engine::ui::Text>(&Label(multiplier.transform(), "MultiplierText", "1.0X Income", {220, 48}, 26));

  GameObject& upgradable =
      Panel(root.transform(), "UpgradableSign", {0, 64}, {44, 44}, engine::Color(0.30f, 0.80f, 0.35f));
  Label(upgradable.transform(), "Arrow", "^", {44, 44}, 32);
  // Stays off until SetUpgradeAvailable reports an upgrade; SetUI does not touch this sign.
  upgradable.SetActive(false);
  view._upgradableSign = engine::Handle<GameObject>(&upgradable);

  // Asks for more staff or places: shown while the building cannot serve anyone.
  GameObject& addServer =
      Panel(root.transform(), "AddServerSign", {0, -56}, {200, 44}, engine::Color(0.90f, 0.35f, 0.25f));
  Label(addServer.transform(), "AddServerText", std::move(addServerText), {200, 44}, 24);
  addServer.SetActive(false);
  view._addServerSign = engine::Handle<GameObject>(&addServer);
}

// The base call binds the building first, because SetUI asks NeedsMoreServers about it. The
// multiplier is subscribed here and not in OnEnable, while OnDisable drops it, so a view that was
// disabled must be initialised again before it hears multiplier changes.
void ServingBuildingUI::InitializeBuildingUI(BaseCityBuilding& building) {
  BaseBuildingUI::InitializeBuildingUI(building);
  TovrenCurrencyCalculator::onCurrencyMultiplierUpdated.Add(this, &ServingBuildingUI::OnRefreshUI);
  SetUI();
}

void ServingBuildingUI::OnRefreshUI() {
  // SetUI only displays the multiplier fields and does not work them out, so the check has to run
  // before it.
  CheckForGlobalCurrencyMultiplier();
  SetUI();
}

// Each part is tested on its own, so a view lacking one of them still updates the rest. The text
// is written even while its holder is hidden: a total of 2 gives "2.0X Income".
void ServingBuildingUI::SetUI() {
  if (GameObject* holder = _multiplierTextObject.Get()) holder->SetActive(hasGlobalCurrencyMultiplier);
  if (engine::ui::Text* text = _multiplierText.Get())
    text->SetText(engine::FormatNumber(totalCurrencyMultiplier, "0.0") + "X Income");
  if (GameObject* sign = _addServerSign.Get()) sign->SetActive(NeedsMoreServers());
}

// The slot is ignored, so an upgrade of another building refreshes this view as well; that only
// repeats SetUI with current values.
void ServingBuildingUI::TovrenManager_onBuildingUpgraded(BuildingSlot*) { SetUI(); }

void ServingBuildingUI::SetUpgradableSignActive(bool active) {
  if (GameObject* sign = _upgradableSign.Get()) sign->SetActive(active);
}

RestaurantServingProgressUIView& ServingBuildingUI::GetUnUsedRestaurantServingProgressUIView() {
  return progressViews_.GetUnUsedRestaurantServingProgressUIView(PopupOwner());
}

RestaurantServingProgressUIView& ServingBuildingUI::GetNewRestaurantServingProgressView() {
  return progressViews_.GetNewRestaurantServingProgressView(PopupOwner());
}

// The canvas hangs under the building when there is one, so pop-ups are placed with the building
// and do not vanish when this view alone is switched off.
engine::Transform& ServingBuildingUI::PopupOwner() {
  BaseCityBuilding* building = GetBaseCityBuilding();
  return building ? building->transform() : transform();
}

void ServingBuildingUI::OnEnable() {
  BaseBuildingUI::OnEnable();
  TovrenManager::onBuildingUpgraded.Add(this, &ServingBuildingUI::TovrenManager_onBuildingUpgraded);
}

void ServingBuildingUI::OnDisable() {
  TovrenManager::onBuildingUpgraded.Remove(this, &ServingBuildingUI::TovrenManager_onBuildingUpgraded);
  // Matches the Add in InitializeBuildingUI, not one in OnEnable.
  TovrenCurrencyCalculator::onCurrencyMultiplierUpdated.Remove(this, &ServingBuildingUI::OnRefreshUI);
  BaseBuildingUI::OnDisable();
}

}  // namespace game
