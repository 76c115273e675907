/*
 * Draws one upgrade track as a tile and reports taps on it. Initialising stores the track, its
 * level and the tap action, then redraws from a reset state. The drawing and the CanUpgrade query
 * share one lookup of the next level, so both judge the same step. Selection is set separately by
 * the owner, and a redraw clears it.
 */
#include "game/town/screens/SingleUpgradeUIView.h"

#include <climits>
#include <string>

#include "engine/core/GameObject.h"

#include "game/town/screens/BuildingsUpgradeViewSprites.h"

namespace game {
namespace {

// An empty handle is skipped, so a tile without some of its parts still draws the rest.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

void SetSprite(const engine::Handle<engine::ui::Image>& image, std::shared_ptr<const engine::Sprite> sprite) {
  if (engine::ui::Image* i = image.Get()) i->SetSprite(std::move(sprite));
}

}  // namespace

void SingleUpgradeUIView::InitializeSingleUpgradeView(Track upgradeData, int currentUpgradeLevel,
                                                      SelectionAction upgradeDataSelectionAction) {
  upgradeData_ = std::move(upgradeData);
  currentUpgradeLevel_ = currentUpgradeLevel;
  upgradeDataSelectionAction_ = std::move(upgradeDataSelectionAction);
  gameObject().SetActive(true);
  SetView();
}

const BaseBuildingUpgradeLevelInfo* SingleUpgradeUIView::NextInfo() const {
  if (!upgradeData_) return nullptr;
  // At the int limit (corrupt saved data) the capped lookup gives the last level either way.
  const int next = currentUpgradeLevel_ < INT_MAX ? currentUpgradeLevel_ + 1 : currentUpgradeLevel_;
  // The true caps the lookup at the last level. With three levels, a tile at level 3 asks for 4
  // and gets level 3 back, so a result equal to the current level means there is no further step.
  return upgradeData_->GetUpgradeDataOfLevel(next, true);
}

void SingleUpgradeUIView::SetView() {
  ResetView();
  if (!upgradeData_) return;
  SetSprite(upgradeIcon, BuildingsUpgradeViewSprite(upgradeData_->upgradeSprite));
  const std::string levelText = std::to_string(currentUpgradeLevel_);
  for (const auto& text : upgradeLevelText)
    if (engine::ui::Text* t = text.Get()) t->SetText(levelText);

  const BaseBuildingUpgradeLevelInfo* next = NextInfo();
  const bool canBuyNext = next && next->CanUpgrade();
  // Level 0 means not installed: the install sign replaces the upgrade arrow, and its icon shows
  // whether the first level can be bought.
  if (currentUpgradeLevel_ == 0) {
    SetActive(newInstallSignTransform, true);
    SetSprite(newInstallIcon, canBuyNext ? orangeIcon : greyIcon);
    SetActive(FullyupgradeTransform, false);
    SetSprite(bgImage, notInstalledSprite);
  } else if (next && currentUpgradeLevel_ != next->level) {
    SetActive(upgradableTransform, true);
    SetSprite(upgradableBase, canBuyNext ? greenBase : greyBase);
    SetActive(FullyupgradeTransform, true);
    SetSprite(bgImage, notSelectedSprite);
  }
  // Runs last so that a full track gets the installed look even when the capped lookup made the
  // branch above skip it.
  if (upgradeData_->IsFullyUpgraded(currentUpgradeLevel_)) {
    SetActive(FullyupgradeTransform, true);
    SetSprite(bgImage, notSelectedSprite);
  }
}

void SingleUpgradeUIView::OnSetUpgradeViewSelection(bool isSelected) {
  SetActive(selectionTransform, isSelected);
  if (engine::ui::Image* icon = upgradeIcon.Get()) icon->SetColor(isSelected ? selectedColor : notSelectedColor);
}

// Uses the same conditions as SetView: at the top level the capped lookup returns the current
// level, which must not count as an upgrade even if its own CanUpgrade is true.
bool SingleUpgradeUIView::CanUpgrade() const {
  const BaseBuildingUpgradeLevelInfo* next = NextInfo();
  if (!next || !next->CanUpgrade()) return false;
  return currentUpgradeLevel_ == 0 || currentUpgradeLevel_ != next->level;
}

void SingleUpgradeUIView::OnButtonClick_Tap() {
  if (upgradeDataSelectionAction_ && upgradeData_) {
    // A copy: the action may re-initialise this very tile.
    const SelectionAction action = upgradeDataSelectionAction_;
    // The track is copied too, because re-initialising would replace upgradeData_ while the action
    // still uses its argument.
    const Track track = upgradeData_;
    action(track);
  }
}

// Clears what an earlier track may have left on, since SetView mostly switches parts on. Selection
// is dropped as well, so the owner must select the tile again after a redraw.
void SingleUpgradeUIView::ResetView() {
  SetSprite(bgImage, notInstalledSprite);
  SetActive(newInstallSignTransform, false);
  SetActive(upgradableTransform, false);
  SetActive(FullyupgradeTransform, false);
  OnSetUpgradeViewSelection(false);
}

}  // namespace game
