/*
 * Drives the construction of a slot's building from a saved end time and an in-memory timer that
 * calls back when that end is reached. Starting, resuming and shortening work out an end time and
 * hand it to StartTimer, or go straight to OnInstallationCompleted when no time is left. The end
 * time and the installed flag both live in the slot's saved record, which is read again for each
 * access instead of being cached here. Completion refreshes the building, which can initialise
 * this component again while the completion is still running, and the order of its steps allows
 * for that.
 */
#include "game/town/buildings/BuildingInstallationHandlerComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"

#include "game/foundation/services/UpperLayerServices.h"
#include "game/foundation/time/CustomTime.h"
#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/model/Tovren.h"
#include "game/town/model/TovrenManager.h"

namespace game {

void BuildingInstallationHandlerComponent::InitComponent(BaseCityBuilding& baseCityMapBuilding) {
  BaseCityBuildingComponent::InitComponent(baseCityMapBuilding);
  // A new timer at every initialisation; the old one (possibly the one whose expiry is running
  // this very initialisation) takes itself off the tick when it goes.
  _installTimer = std::make_unique<SystemTimer>();
  // Comes after the base call because the saved end time is looked up through the bound building.
  CheckAndResumeInstallation();
}

void BuildingInstallationHandlerComponent::RefreshComponent() {
  if (!IsInstallOnGoing()) CheckAndResumeInstallation();
}

void BuildingInstallationHandlerComponent::OnDestroy() {
  if (_installTimer) _installTimer->StopSystemTimer();
}

void BuildingInstallationHandlerComponent::OnInstallBuildingInSlot(const BaseCityBuildingDataSO&,
                                                                   BuildingSlot& targetSlot) {
  // The flag must be down before the start: a building without an install time completes inside
  // StartInstallation, and completion returns early on a slot that already counts as installed.
  targetSlot.SetIsInstalled(false);
  StartInstallation();
}

void BuildingInstallationHandlerComponent::StartTimer(engine::DateTime end, bool withStart) {
  if (!_installTimer) _installTimer = std::make_unique<SystemTimer>();
  // The callback holds a handle instead of `this`, so an expiry that arrives after the component
  // is gone does nothing.
  engine::Handle<BuildingInstallationHandlerComponent> self(this);
  auto onOver = [self] {
    if (auto* handler = self.Get()) handler->OnInstallationCompleted();
  };
  if (withStart) _installTimer->StartSystemTimer(end, _installStartTime, onOver);
  else _installTimer->StartSystemTimer(end, onOver);
}

void BuildingInstallationHandlerComponent::StartInstallation() {
  // A second start while the timer runs is ignored, so the saved end is not pushed back.
  if (IsInstallOnGoing()) return;
  BaseCityBuilding* building = _myCityMapBuilding.Get();
  const auto& data = building ? building->GetBaseCityBuildingDataSO() : nullptr;
  if (data && data->HasInstallTimer()) {
    const engine::DateTime now = CustomTime::GetCurrentTime();
    // With an install time of 90 s, a start at 12:00:00 saves 12:01:30 as the end.
    const engine::DateTime end = now + engine::TimeSpan::FromSeconds(data->buildingInstallTime->GetTotalSeconds());
    _installStartTime = now;
    SaveInstallationEndTime(end);
    StartTimer(end, true);
    return;
  }
  OnInstallationCompleted();
}

void BuildingInstallationHandlerComponent::CheckAndResumeInstallation() {
  const engine::DateTime end = GetInstallationEndTime();
  if (end == engine::DateTime::MinValue()) return;
  // An end equal to now already counts as over. A construction that ran out while the game was
  // closed completes here, without a timer.
  if (!(end > CustomTime::GetCurrentTime())) {
    OnInstallationCompleted();
    return;
  }
  BaseCityBuilding* building = _myCityMapBuilding.Get();
  // Writes the flag as not installed again, because a pre-installed slot sets it before its
  // building is created and the later completion would then be skipped.
  if (BuildingSlot* slot = building ? building->GetBuildingSlot() : nullptr) slot->SetIsInstalled(false);
  StartTimer(end, false);
}

void BuildingInstallationHandlerComponent::OnInstallationCompleted() {
  BaseCityBuilding* building = _myCityMapBuilding.Get();
  BuildingSlot* slot = building ? building->GetBuildingSlot() : nullptr;
  if (!slot || slot->IsInstalled()) return;  // completion happens once
  engine::Handle<BuildingInstallationHandlerComponent> self(this);
  engine::Handle<BuildingSlot> slotHandle(slot);
  // The end time goes and the flag is set before the refresh. The refresh can lead back into
  // CheckAndResumeInstallation, which then finds no saved end and does not complete a second time.
  RemoveInstallationEndTime();
  slot->SetIsInstalled(true);
  slot->RefreshCityBuilding(*slot);
  // The refresh and the listeners below may destroy the slot or this component, so the handles are
  // checked again before either is used.
  if (!slotHandle.Get()) return;
  const auto record = slot->GetTovrenBuildingSlotPlayerData();
  if (record) {
    auto progression = ProgressionServices::Get();
    if (progression->HasMissionManager()) progression->BuildBuilding(record->tovrenSlotBuildingId);
  }
  TovrenManager::RaiseOnBuildingInstalled(*slot);
  if (!self.Get()) return;
  // Every listener hears the completion, also when one before it (the construction pop-up over the
  // building) unsubscribes itself while hearing it.
  OnInstallationComplete_.InvokeSnapshot();
  if (!self.Get()) return;
  if (engine::GameObject* fx = installFX.Get()) fx->SetActive(true);
}

// Works from the saved end, not from the timer's remaining time, and does nothing unless the timer
// runs. With an end of 12:10:00, taking off 300 s at 12:06:00 gives 12:05:00, which is past, so
// the construction completes at once; at 12:03:00 it would leave two minutes.
void BuildingInstallationHandlerComponent::ReduceInstallationTime(float seconds) {
  const engine::DateTime savedEnd = GetInstallationEndTime();
  if (!IsInstallOnGoing() || savedEnd == engine::DateTime::MinValue()) return;
  const engine::DateTime newEnd = savedEnd - engine::TimeSpan::FromSeconds(seconds);
  _installTimer->StopSystemTimer();
  if (!(newEnd > CustomTime::GetCurrentTime())) {
    SaveInstallationEndTime(engine::DateTime::MinValue());
    OnInstallationCompleted();
    return;
  }
  SaveInstallationEndTime(newEnd);
  // The start time is known only if this object started the construction itself; one resumed from
  // the save runs without it.
  StartTimer(newEnd, _installStartTime != engine::DateTime::MinValue());
  engine::Log::Info(
      engine::Format("Reduced installation time by {0} seconds. New completion time: {1}", seconds, newEnd.ToString()));
}

// Leaves the installed flag as it is. With the end time gone, a later ResumeInstallation begins a
// new construction of full length.
void BuildingInstallationHandlerComponent::CancelInstallation() {
  if (_installTimer) _installTimer->StopSystemTimer();
  RemoveInstallationEndTime();
}

// The saved end stays where it is, so the game clock keeps counting. Paused at 12:00 with an end
// of 12:10 and resumed at 12:04, the construction has six minutes left, not ten.
void BuildingInstallationHandlerComponent::PauseInstallation() {
  if (IsInstallOnGoing()) _installTimer->StopSystemTimer();
}

void BuildingInstallationHandlerComponent::ResumeInstallation() {
  if (!_installTimer || _installTimer->IsRunning()) return;
  const engine::DateTime end = GetInstallationEndTime();
  if (end == engine::DateTime::MinValue()) StartInstallation();
  else StartTimer(end, false);
}

engine::TimeSpan BuildingInstallationHandlerComponent::GetRemainingTime() const {
  return IsInstallOnGoing() ? _installTimer->GetRemainingTimeSpan() : engine::TimeSpan::Zero();
}

std::string BuildingInstallationHandlerComponent::GetRemainingTimeString(int formatValues) const {
  return IsInstallOnGoing() ? _installTimer->GetRemainingTimeInString(formatValues) : "0s";
}

float BuildingInstallationHandlerComponent::GetInstallationProgress() const {
  return IsInstallOnGoing() ? _installTimer->GetTimerProgress() : 0.0f;
}

namespace {

/// The slot's record and the town record it lives in, read fresh; none when any part is missing.
struct SlotRecordAccess {
  std::optional<TovrenPlayerData> record;
  TovrenBuildingSlotPlayerData* slot = nullptr;
};

// `slot` points into `record`, so a change made through it is part of the town record that the
// callers then save.
SlotRecordAccess ReadSlotRecord(const BaseCityBuilding* building) {
  SlotRecordAccess access;
  BuildingSlot* slot = building ? building->GetBuildingSlot() : nullptr;
  Tovren* tovren = slot ? slot->MyTovren() : nullptr;
  if (!tovren) return access;
  access.record = TovrenManager::GetTovrenPlayerData(tovren->TovrenId());
  if (access.record) access.slot = access.record->GetSlotDataOf(slot->buildingSlotID);
  return access;
}

}  // namespace

void BuildingInstallationHandlerComponent::SaveInstallationEndTime(engine::DateTime endTime) {
  SlotRecordAccess access = ReadSlotRecord(_myCityMapBuilding.Get());
  if (!access.slot) return;
  access.slot->AddToBuildingPersistantDataKey(INSTALLATION_END_TIME_KEY, endTime.ToString("o"));
  TovrenManager::SetTovrenPlayerData(*access.record);
}

void BuildingInstallationHandlerComponent::RemoveInstallationEndTime() {
  SlotRecordAccess access = ReadSlotRecord(_myCityMapBuilding.Get());
  if (!access.slot) return;
  // The town record is saved only when there was a key to remove.
  if (!access.slot->RemoveBuildingPersistantDataKey(INSTALLATION_END_TIME_KEY)) return;
  TovrenManager::SetTovrenPlayerData(*access.record);
}

// A missing record, a missing text and a text that does not parse all give MinValue, which the
// callers treat as no construction.
engine::DateTime BuildingInstallationHandlerComponent::GetInstallationEndTime() const {
  SlotRecordAccess access = ReadSlotRecord(_myCityMapBuilding.Get());
  if (!access.slot) return engine::DateTime::MinValue();
  const std::string text = access.slot->GetBuildingPersistantDataOfKey(INSTALLATION_END_TIME_KEY);
  engine::DateTime parsed;
  if (text.empty() || !engine::DateTime::TryParse(text, parsed)) return engine::DateTime::MinValue();
  return parsed;
}

}  // namespace game
