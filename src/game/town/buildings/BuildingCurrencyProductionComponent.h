// Pays a building's hourly amount once per town hour while its slot is installed.
#pragma once

#include <cstdint>

#include "engine/event/ListenerList.h"
#include "engine/routine/Routine.h"

#include "game/town/buildings/BaseCityBuildingComponent.h"

namespace game {

/// Progress runs 0 → 1 over one town hour (30 real seconds at town time scale 1); the payment comes
/// the frame after it passes 1. The amount is cached and recomputed on initialisation, refresh and
/// multiplier change; progress is not saved.
class BuildingCurrencyProductionComponent : public BaseCityBuildingComponent {
 public:
  /// Computes the amount and, when the slot is installed, starts production (once).
  void InitComponent(BaseCityBuilding& baseCityMapBuilding) override;
  /// Recomputes the amount and tells the refresh listeners.
  void RefreshComponent() override;

  /// Currency id paid; −1 for a building that produces nothing.
  int TargetCurrency() const { return targetCurrency_; }
  /// Paid per town hour, multiplier included.
  float CurrencyGenerationPerHour() const { return currencyGenerationPerHour_; }
  float GetCurrencyGenerationProgress() const { return currencyGenerationProgress_; }
  bool IsProducing() const { return static_cast<bool>(productionRoutine_); }

  template <class T>
  void RegisterProgressAction(T* o, void (T::*m)(float)) {
    actionToCallOnProgress_.Add(o, m);
  }
  template <class T>
  void UnRegisterProgressAction(T* o, void (T::*m)(float)) {
    actionToCallOnProgress_.Remove(o, m);
  }
  template <class T>
  void RegisterRefreshAction(T* o, void (T::*m)()) {
    actionToCallOnRefresh_.Add(o, m);
  }
  template <class T>
  void UnRegisterRefreshAction(T* o, void (T::*m)()) {
    actionToCallOnRefresh_.Remove(o, m);
  }
  template <class T>
  void RegisterCurrencyGenerationCompleteAction(T* o, void (T::*m)()) {
    actionToCallOnCurrencyGenerationComplete_.Add(o, m);
  }
  template <class T>
  void UnRegisterCurrencyGenerationCompleteAction(T* o, void (T::*m)()) {
    actionToCallOnCurrencyGenerationComplete_.Remove(o, m);
  }
  /// Callback forms keyed by (owner, key), for listeners that are not member functions.
  template <class Owner>
  void RegisterProgressAction(const Owner* owner, std::uintptr_t key, std::function<void(float)> cb) {
    actionToCallOnProgress_.Add(owner, key, std::move(cb));
  }
  template <class Owner>
  void RegisterCurrencyGenerationCompleteAction(const Owner* owner, std::uintptr_t key, std::function<void()> cb) {
    actionToCallOnCurrencyGenerationComplete_.Add(owner, key, std::move(cb));
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetCurrencyGenerationData();
  void OnCurrencyMultiplierUpdated();
  engine::Routine ProductionRoutine();

  int targetCurrency_ = -1;
  float currencyGenerationPerHour_ = 0;
  float currencyGenerationProgress_ = 0;
  engine::ListenerList<float> actionToCallOnProgress_;
  engine::ListenerList<> actionToCallOnRefresh_;
  engine::ListenerList<> actionToCallOnCurrencyGenerationComplete_;
  engine::RoutineHandle productionRoutine_;
};

}  // namespace game
