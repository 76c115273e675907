// What one machine upgrade does: raises a component's setting by an increment.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

namespace game {

class BaseComponentConfig_SO;

/// Abstract base of the reward kinds, held polymorphically ("$type") by an upgrade table. A
/// reward refers to the component it upgrades without owning it (the component owns the table
/// that owns the reward): in data by the component's resource path, or, when no path is
/// written, the component whose table holds it.
class UpgradeReward {
 public:
  virtual ~UpgradeReward() = default;

  /// Adds the increment to the component's setting, upgrades the component with the new setting
  /// and has the owning manager store its record. Logs and does nothing without a component.
  virtual void GiveReward() = 0;
  /// The increment a developer control can edit; 0 for kinds without one.
  virtual float GetUpgradeValue() const { return 0.0f; }
  /// Sets that increment; nothing for kinds without one.
  virtual void SetUpgradeValue(float) {}

  /// Reads the component path from the kind's own key; derived readers call this first.
  virtual void Read(const nlohmann::json& j, engine::ReadContext& ctx);

  /// The component this reward upgrades, or empty.
  std::shared_ptr<BaseComponentConfig_SO> Component() const;
  /// Points the reward at `component` (kept weakly).
  void SetComponent(const std::shared_ptr<BaseComponentConfig_SO>& component);
  /// Points the reward at the table's owner when nothing else names its component.
  void BindOwnerIfUnset(const std::shared_ptr<BaseComponentConfig_SO>& owner);

 protected:
  /// JSON key of the component path for this kind ("pipeSpeedConfig", ...).
  virtual const char* ComponentKey() const = 0;
  /// The component as kind T, or empty with one log line naming the reward.
  template <class T>
  std::shared_ptr<T> ComponentAs(const char* rewardName) const;

 private:
  std::string componentPath_;
  mutable std::weak_ptr<BaseComponentConfig_SO> component_;
};

}  // namespace game
