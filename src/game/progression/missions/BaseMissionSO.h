// Base of the mission definitions: an authored goal with a reward, carrying its run-time progress.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"
#include "engine/event/ListenerList.h"

#include "game/progression/missions/MissionType.h"
#include "game/progression/rewards/CurrencyReward.h"

namespace game {

/// A definition lives for the whole run (the mission list is held for the process), so its counters
/// and flags survive the town scene being unloaded and loaded again; a restart starts from the
/// authored values plus what tracking restores from "MissionPlayerData". Counters change only
/// through the operations below and by MissionManager. Written in data with "$type" (see
/// RegisterMissionTypes): "missionName", "missionIcon" (sprite name), "reward" (a CurrencyReward,
/// "$type" optional), then the kind's targets. Main thread only.
class BaseMissionSO {
 public:
  /// Listeners told that the progress changed; bound to their owners.
  using ProgressListeners = engine::ListenerList<>;

  virtual ~BaseMissionSO() = default;

  /// Asset reader; kinds call this first, then read their own targets.
  virtual void Read(const nlohmann::json& j, engine::ReadContext& ctx);

  virtual MissionType GetMissionType() const = 0;
  /// Fraction of the goal in [0, 1]. A target of 0 (or less) reads as 1: nothing is asked.
  virtual float Progress() const = 0;
  /// Back to the first-run state: counters 0, both flags false.
  virtual void Initialize() = 0;
  /// Whether the goal is reached by the counters (the completed flag is not consulted).
  virtual bool CheckCompletion() const = 0;
  /// "{current}/{target}", not clamped (7/5 can show).
  virtual std::string GetProgressText() const = 0;
  /// Pays the reward once: only when completed and not yet claimed; claimed is set before paying.
  virtual void ClaimReward();
  /// Tells the progress listeners.
  virtual void UpdateProgress();

  bool IsCompleted() const { return isCompleted; }
  void SetIsCompleted(bool value) { isCompleted = value; }
  bool IsClaimed() const { return isClaimed; }
  void SetIsClaimed(bool value) { isClaimed = value; }

  /// Adds `object->method` unless listed.
  template <class T>
  bool RegisterOnProgressUpdated(T* object, void (T::*method)()) {
    return OnProgressUpdated.Add(object, method);
  }
  template <class T>
  bool RemoveOnProgressUpdated(T* object, void (T::*method)()) {
    return OnProgressUpdated.Remove(object, method);
  }

  /// Title shown on the screens.
  std::string missionName;
  /// Sprite name of the icon ("Icons/House", ...).
  std::string missionIcon;
  /// What claiming pays.
  CurrencyReward reward;
  bool isCompleted = false;             // not saved: run-time
  bool isClaimed = false;               // not saved: run-time
  ProgressListeners OnProgressUpdated;  // not saved: run-time

 protected:
  /// Sets the completed flag when CheckCompletion holds; never clears it.
  void Check();
  /// clamp01(current / target), with a target ≤ 0 reading as 1.
  static float Fraction(int current, int target);
  static std::string Text(int current, int target);
};

/// Registers the five kinds with the asset reader. Calling again is harmless.
void RegisterMissionTypes();

}  // namespace game
