// Runs a building's construction: saves its end on the game clock, resumes it after a restart,
// shortens it on request and completes it exactly once.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/event/ListenerList.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

#include "game/foundation/time/SystemTimer.h"
#include "game/town/buildings/BaseCityBuildingComponent.h"
#include "game/town/model/BaseCityBuildingDataSO.h"

namespace engine {
class GameObject;
}

namespace game {

class BuildingSlot;

/// Construction of a slot: absent → running ("InstallationEndTime" saved, "IsInstalled" "False",
/// timer running) → complete ("IsInstalled" "True", end time removed). The timer lives in memory
/// only; the saved end time carries a construction across restarts.
class BuildingInstallationHandlerComponent : public BaseCityBuildingComponent {
 public:
  static constexpr const char* INSTALLATION_END_TIME_KEY = "InstallationEndTime";

  /// Binds, makes a new timer and resumes a saved construction.
  void InitComponent(BaseCityBuilding& baseCityMapBuilding) override;
  /// Resumes a saved construction when no timer runs.
  void RefreshComponent() override;

  /// Marks the slot not installed and starts the construction (the build screen calls this right
  /// after placing a building with an install time above 0).
  void OnInstallBuildingInSlot(const BaseCityBuildingDataSO& buildingDataSO, BuildingSlot& targetSlot);
  /// Starts the construction from the building's install time; with none (or 0 s) completes at once.
  void StartInstallation();
  /// Moves the end `seconds` earlier; completes when the new end is not after now.
  void ReduceInstallationTime(float seconds);
  /// Stops the timer and removes the saved end time.
  void CancelInstallation();
  /// Stops a running timer.
  void PauseInstallation();
  /// Restarts a stopped timer to the saved end, or starts a new construction when none is saved.
  void ResumeInstallation();

  bool IsInstallOnGoing() const { return _installTimer && _installTimer->IsRunning(); }
  SystemTimer* InstallTimer() const { return _installTimer.get(); }
  /// Remaining time while the timer runs, else zero.
  engine::TimeSpan GetRemainingTime() const;
  /// Remaining time text while the timer runs, else "0s".
  std::string GetRemainingTimeString(int formatValues) const;
  /// Timer progress 0..1 while it runs, else 0.
  float GetInstallationProgress() const;
  /// The saved end time; DateTime::MinValue() when none (or unreadable).
  engine::DateTime GetInstallationEndTime() const;

  template <class T>
  void RegisterTimerTickEvent(T* o, void (T::*m)(const std::string&)) {
    if (_installTimer) _installTimer->RegisterTimerTickEvent(o, m);
  }
  template <class T>
  void UnregisterTimerTickEvent(T* o, void (T::*m)(const std::string&)) {
    if (_installTimer) _installTimer->UnregisterTimerTickEvent(o, m);
  }
  template <class T>
  void RegisterTimerTickEvent(T* o, void (T::*m)(double)) {
    if (_installTimer) _installTimer->RegisterTimerTickEvent(o, m);
  }
  template <class T>
  void UnregisterTimerTickEvent(T* o, void (T::*m)(double)) {
    if (_installTimer) _installTimer->UnregisterTimerTickEvent(o, m);
  }
  template <class T>
  void RegisterTimerTickEvent(T* o, void (T::*m)()) {
    if (_installTimer) _installTimer->RegisterTimerTickEvent(o, m);
  }
  template <class T>
  void UnregisterTimerTickEvent(T* o, void (T::*m)()) {
    if (_installTimer) _installTimer->UnregisterTimerTickEvent(o, m);
  }

  template <class T>
  void AddOnInstallationComplete(T* o, void (T::*m)()) {
    OnInstallationComplete_.Add(o, m);
  }
  template <class T>
  void RemoveOnInstallationComplete(T* o, void (T::*m)()) {
    OnInstallationComplete_.Remove(o, m);
  }
  template <class Owner>
  void AddOnInstallationComplete(const Owner* owner, std::uintptr_t key, std::function<void()> cb) {
    OnInstallationComplete_.Add(owner, key, std::move(cb));
  }

  /// Activated when the construction completes, optional.
  engine::Handle<engine::GameObject> installFX;

 protected:
  void OnDestroy() override;

 private:
  void CheckAndResumeInstallation();
  void OnInstallationCompleted();
  void SaveInstallationEndTime(engine::DateTime endTime);
  void RemoveInstallationEndTime();
  void StartTimer(engine::DateTime end, bool withStart);

  std::unique_ptr<SystemTimer> _installTimer;
  engine::DateTime _installStartTime = engine::DateTime::MinValue();
  engine::ListenerList<> OnInstallationComplete_;
};

}  // namespace game
