#include "game/progression/tutorials/TutorialManager.h"

#include <algorithm>

#include "game/foundation/save/PlayerPersistantData.h"
#include "game/foundation/services/DevProfileHandler.h"
#include "game/foundation/services/UpperLayerServices.h"
#include "game/progression/tutorials/NonIntrusiveTutorial.h"
#include "game/progression/tutorials/Tutorial.h"

namespace game {

void TutorialManager::OnManagerAwake() {
  // A new manager comes with a new scene's tutorials: no step of an earlier scene can still run
  // and end its tutorial, so a flag left set by a run that a scene change cut off would hold the
  // back key, the popups and every hint back for the rest of the session.
  Tutorial::IsRunning = false;
  NonIntrusiveTutorial::IsRunning = false;
  if (DevProfileHandler* profiles = DevProfileHandler::Instance())
    canPlayTutorial = profiles->CurrentDevelopmentProfile().canShowTutorials;
  _tutorialsPlayerData =
      PlayerPersistantData::GetTutorialsPlayerPersistantData<TutorialsPlayerData>().value_or(TutorialsPlayerData{});
  // Entries read back are shared objects; a record written by hand may hold holes.
  std::erase_if(_tutorialsPlayerData.tutorialPlayerDatas, [](const auto& entry) { return !entry; });
  OnLoadingDone();
}

void TutorialManager::OnEnable() { onTutorialComplete.Add(this, &TutorialManager::OnTutorialCompleted); }

void TutorialManager::OnDisable() { onTutorialComplete.Remove(this, &TutorialManager::OnTutorialCompleted); }

void TutorialManager::OnTutorialCompleted(TutorialType) {
  // A completion inside a check (a tutorial whose steps all end as it starts) would start the next
  // one, or the same one again when it may repeat, inside its own start: look again next frame.
  if (_checkDepth > 0) {
    if (!_checkPending) {
      _checkPending = true;
      StartRoutine(CheckNextFrame());
    }
  } else {
    CheckForTutorialsToStart();
  }
  // Missions completed during the tutorial were held back; with no tutorial left running they
  // are offered now.
  if (!Tutorial::IsRunning) ProgressionServices::Get()->CanViewMission();
}

engine::Routine TutorialManager::CheckNextFrame() {
  co_await engine::NextFrame{};
  _checkPending = false;
  CheckForTutorialsToStart();
}

void TutorialManager::CheckForTutorialsToStart() {
  if (!canPlayTutorial) return;
  ++_checkDepth;
  // Copied: a start may register or remove tutorials.
  const std::vector<engine::Handle<Tutorial>> tutorials = _tutorials;
  for (const auto& handle : tutorials) {
    Tutorial* tutorial = handle.Get();
    if (!tutorial || tutorial->GetTutorialPlayType() != TutorialPlayType::Auto) continue;
    // A run the game was closed in the middle of, and that can no longer go on, must not hold
    // back the tutorials that wait for its kind.
    if (tutorial->RetireIfLeftRunning()) continue;
    if (!tutorial->CanStartTutorial()) continue;
    tutorial->StartTutorial();
    break;
  }
  --_checkDepth;
}

void TutorialManager::ActiveTutorial(TutorialType type) {
  if (Tutorial::IsRunning || NonIntrusiveTutorial::IsRunning) return;
  Tutorial* tutorial = GetTutorial(type);
  if (tutorial && tutorial->CanStartTutorial()) tutorial->StartTutorial();
}

void TutorialManager::ActiveNITutorial(NonIntrusiveTutorialType type) {
  if (Tutorial::IsRunning || NonIntrusiveTutorial::IsRunning) return;
  NonIntrusiveTutorial* tutorial = GetNonIntrusiveTutorial(type);
  if (tutorial && tutorial->CanStartTutorial()) tutorial->StartTutorial();
}

void TutorialManager::StartNonIntrusiveTutorials() {
  const std::vector<engine::Handle<NonIntrusiveTutorial>> tutorials = _nonIntrusiveTutorials;
  for (const auto& handle : tutorials)
    if (NonIntrusiveTutorial* tutorial = handle.Get(); tutorial && tutorial->CanStartTutorial())
      tutorial->StartNonIntrusiveTutorialTrigger();
}

void TutorialManager::StartTutorial(TutorialType type) {
  if (Tutorial* tutorial = GetTutorial(type)) tutorial->StartTutorial();
}

void TutorialManager::StartNITutorial(NonIntrusiveTutorialType type) {
  if (NonIntrusiveTutorial* tutorial = GetNonIntrusiveTutorial(type)) tutorial->StartTutorial();
}

void TutorialManager::AddTutorialToList(Tutorial& tutorial) {
  const engine::Handle<Tutorial> handle(&tutorial);
  if (std::find(_tutorials.begin(), _tutorials.end(), handle) == _tutorials.end()) _tutorials.push_back(handle);
  tutorial.LoadData();
}

void TutorialManager::AddTutorialToList(NonIntrusiveTutorial& tutorial) {
  const engine::Handle<NonIntrusiveTutorial> handle(&tutorial);
  if (std::find(_nonIntrusiveTutorials.begin(), _nonIntrusiveTutorials.end(), handle) == _nonIntrusiveTutorials.end())
    _nonIntrusiveTutorials.push_back(handle);
  tutorial.LoadData();
}

void TutorialManager::RemoveTutorialFromList(Tutorial& tutorial) {
  const engine::Handle<Tutorial> handle(&tutorial);
  std::erase(_tutorials, handle);
}

void TutorialManager::RemoveTutorialFromList(NonIntrusiveTutorial& tutorial) {
  const engine::Handle<NonIntrusiveTutorial> handle(&tutorial);
  std::erase(_nonIntrusiveTutorials, handle);
}

Tutorial* TutorialManager::GetTutorial(TutorialType type) const {
  for (const auto& handle : _tutorials)
    if (Tutorial* tutorial = handle.Get(); tutorial && tutorial->GetTutorialType() == type) return tutorial;
  return nullptr;
}

NonIntrusiveTutorial* TutorialManager::GetNonIntrusiveTutorial(NonIntrusiveTutorialType type) const {
  for (const auto& handle : _nonIntrusiveTutorials)
    if (NonIntrusiveTutorial* tutorial = handle.Get(); tutorial && tutorial->TutorialType() == type) return tutorial;
  return nullptr;
}

std::shared_ptr<TutorialPlayerData> TutorialManager::GetTutorialPlayerData(TutorialType type) const {
  for (const auto& entry : _tutorialsPlayerData.tutorialPlayerDatas)
    if (entry && entry->tutorialType == type) return entry;
  return nullptr;
}

void TutorialManager::SetTutorialPlayerData(std::shared_ptr<TutorialPlayerData> data) {
  if (!data) return;
  _tutorialsPlayerData.tutorialPlayerDatas.push_back(std::move(data));
  SaveData();
}

void TutorialManager::SaveData() {
  PlayerPersistantData::SetTutorialsPlayerPersistantData<TutorialsPlayerData>(_tutorialsPlayerData);
}

bool TutorialManager::IsTutorialCompleted(TutorialType type) const {
  return GetTutorialState(type) == TutorialState::Completed;
}

TutorialState TutorialManager::GetTutorialState(TutorialType type) const {
  auto entry = GetTutorialPlayerData(type);
  return entry ? entry->tutorialState : TutorialState::NotComplete;
}

TutorialType TutorialManager::GetTutorialType(TutorialState state) const {
  for (const auto& entry : _tutorialsPlayerData.tutorialPlayerDatas)
    if (entry && entry->tutorialState == state) return entry->tutorialType;
  return TutorialType::None;
}

bool TutorialManager::IsAnyTutorialActive() const {
  return std::any_of(_tutorialsPlayerData.tutorialPlayerDatas.begin(), _tutorialsPlayerData.tutorialPlayerDatas.end(),
                     [](const auto& e) { return e && e->tutorialState == TutorialState::Running; });
}

bool TutorialManager::IsTutorialActive(TutorialType type) const {
  for (const auto& entry : _tutorialsPlayerData.tutorialPlayerDatas)
    if (entry && entry->tutorialType == type && entry->tutorialState == TutorialState::Running) return true;
  return false;
}

bool TutorialManager::CanStartTutorial(TutorialType type) const {
  Tutorial* tutorial = GetTutorial(type);
  return tutorial && tutorial->CanStartTutorial();
}

void TutorialManager::RaiseOnTutorialComplete(TutorialType type) {
  if (onTutorialComplete.HasListeners()) onTutorialComplete.Raise(type);
}

void TutorialManager::RaiseOnNonIntrusiveTutorialComplete(NonIntrusiveTutorialType type) {
  if (onNonIntrusiveTutorialComplete.HasListeners()) onNonIntrusiveTutorialComplete.Raise(type);
}

void TutorialManager::RaiseOnNonIntrusiveTutorialAbort(NonIntrusiveTutorialType type) {
  if (onNonIntrusiveTutorialAbort.HasListeners()) onNonIntrusiveTutorialAbort.Raise(type);
}

}  // namespace game
