// Developer control for the hose components' upgrade increments.
#include "game/minigames/upgrades/ComponentUpgradeValueSetView.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/text/NumberFormat.h"

#include "game/foundation/managers/GlobalUIManager.h"
#include "game/foundation/save/PlayerPersistantData.h"
#include "game/interface/views/ToastMessageView.h"
#include "game/interface/views/UserPromptView.h"
#include "game/minigames/upgrades/ComponentConfigs.h"
#include "game/minigames/upgrades/ComponentUpgradeLoading.h"
#include "game/minigames/upgrades/MachineUpgradeData.h"
#include "game/minigames/upgrades/PipeUpgradeManager.h"

namespace game {
namespace {

// Lets a developer replace the increment in a hose component's upgrade rows and brings the save
// and the live component into line with it. Init binds a component and shows the increment of row
// 1; the field's handler parses the typed text and hands it to SetUpgradeDataValue. That method
// changes the rewards, rebuilds the value from the default up to the saved level, stores the
// record and copies the entry back into the component. The level comes from the stored record, not
// from the component.
bool IsPipeComponent(const BaseComponentConfig_SO& config) {
  return dynamic_cast<const PipeSpeedConfig_SO*>(&config) || dynamic_cast<const PipeWaterConfig_SO*>(&config);
}

/// The whole text as a finite float, invariant form.
bool ParseFloat(const std::string& text, float& out) {
  const char* first = text.data();
  const char* last = first + text.size();
  while (first < last && *first == ' ') ++first;
  while (last > first && last[-1] == ' ') --last;
  // std::from_chars accepts neither leading spaces nor a plus sign, so both are dropped first: "
  // +2.5 " is read as 2.5.
  if (first < last && *first == '+') ++first;
  float value = 0;
  auto [end, error] = std::from_chars(first, last, value);
  // Requiring end == last refuses "1.5x", from which from_chars alone would take 1.5. The isfinite
  // test is needed because from_chars also accepts "inf" and "nan". On refusal `out` keeps its old
  // value.
  if (first == last || error != std::errc() || end != last || !std::isfinite(value)) return false;
  out = value;
  return true;
}

}  // namespace

void ComponentUpgradeValueSetView::OnEnable() { Init(tempComponent); }

void ComponentUpgradeValueSetView::Init(std::shared_ptr<BaseComponentConfig_SO> component) {
  _componentConfig = std::move(component);
  // A notifying set would run the change handler, which gives every row the increment of row 1 and
  // writes the save, merely because the view was opened.
  if (auto* field = upgradeValueIncreaseInputField.Get())
    field->SetTextWithoutNotify(engine::ToString(GetUpgradeIncreaseValue()));
}

float ComponentUpgradeValueSetView::GetUpgradeIncreaseValue() const {
  // HasLevel is asked first because GetUpgradeReward logs an error for a missing row.
  if (!_componentConfig || !_componentConfig->upgradeData || !_componentConfig->upgradeData->HasLevel(1)) return 0.0f;
  auto reward = _componentConfig->upgradeData->GetUpgradeReward(1);
  return reward ? reward->GetUpgradeValue() : 0.0f;
}

void ComponentUpgradeValueSetView::OnValueChanged_UpgradeIncrease() {
  engine::ui::InputField* field = upgradeValueIncreaseInputField.Get();
  float value = 0;
  if (!field || !ParseFloat(field->text(), value)) {
    if (auto* global = GlobalUIManager::Instance())
      if (auto* prompt = global->GetView<UserPromptView>()) prompt->Show("Enter Valid Value !", {});
    return;
  }
  SetUpgradeDataValue(value);
  if (auto* toast = ToastMessageView::Instance()) toast->ShowMessage("Success !");
}

void ComponentUpgradeValueSetView::SetUpgradeDataValue(float value) {
  BaseComponentConfig_SO* config = _componentConfig.get();
  if (!config || !config->upgradeData) {
    engine::Log::Warning("ComponentUpgradeValueSetView: no component with an upgrade table to edit");
    return;
  }
  // Only the hose's levels live in "PipeUpgradeData"; writing a drill component there would
  // leave a stray entry that its own game never reads.
  if (!IsPipeComponent(*config)) {
    engine::Log::Warning("ComponentUpgradeValueSetView: '" + config->GetComponentName() +
                         "' is not a hose component; only hose increments can be set here");
    return;
  }
  // The increments change only in the table's reward objects; the record stores the resulting
  // value, not the increments.
  for (auto& [level, row] : config->upgradeData->upgradeData)
    if (row.reward) row.reward->SetUpgradeValue(value);

  PipeUpgradeData record;
  // Starting from the stored record keeps the entries of the other hose components, since the
  // record is stored whole.
  if (auto stored = PlayerPersistantData::GetPipeUpgradeData<PipeUpgradeData>()) record = std::move(*stored);
  PipeComponentUpgradeData* entry = upgrade_detail::FindEntry(record.componentLevels, config->GetComponentName());
  if (!entry) {
    // The defaults must be in place before the fresh entry copies the component's value.
    config->SetDefault();
    PipeComponentUpgradeData fresh;
    fresh.componentName = config->GetComponentName();
    fresh.level = 1;
    fresh.displayLevel = 1;
    fresh.value = config->value;
    record.componentLevels.push_back(std::move(fresh));
    entry = &record.componentLevels.back();
  }
  // A row counts once the level has passed it. With a default of 10, an increment of 2 and level
  // 3, rows 1 and 2 give 14; at level 1 no row counts and the default stands.
  float reached = config->GetDefaultValue();
  for (const auto& [level, row] : config->upgradeData->upgradeData)
    if (level < entry->level && row.reward) reached += row.reward->GetUpgradeValue();
  entry->value = reached;
  PlayerPersistantData::SetPipeUpgradeData<PipeUpgradeData>(record);

  config->level = entry->level;
  config->levelToDisplay = entry->displayLevel;
  config->value = entry->value;
  // Init comes last so that it runs with the new level and value already set.
  config->Init();
}

}  // namespace game
