// Base of every currency asset: a float amount in the preference cache and its change, spend and earn lists.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Owner.h"
#include "engine/event/ListenerList.h"

namespace game {

/// An editor-authored currency (coins, gems, population, the mine's tools). Its amount is the cached
/// float under `key` (PlayerPrefbsHelper, so it reaches the store only once saving is on); the asset
/// itself lives for the whole process. Listener entries are bound to their owners and skipped once an
/// owner is gone. Every gain above zero is also raised as CurrencyEvents::onCurrencyCollected.
/// Data: "$type" (see RegisterCurrencyTypes), "key" and "currencyId" required, "defaultValue" and
/// "currencyName" optional. Main thread only; listeners run inside the operation that changes the amount.
class Currency : public engine::Trackable {
 public:
  /// Hears the amount as read afresh after a change (for the coin: its separate float, not the coins).
  using ChangeListeners = engine::ListenerList<float>;
  /// Hears the amount spent or earned (never negative) and the world position the change came from.
  using AmountListeners = engine::ListenerList<float, glm::vec3>;
  using SuccessAction = std::function<void()>;

  Currency() = default;
  Currency(const Currency&) = delete;
  Currency& operator=(const Currency&) = delete;
  ~Currency() override = default;

  /// Resource paths of the coin, gems and population assets under the content root, in id order.
  static const std::vector<std::string>& StandardCurrencyPaths();

  /// Asset reader; derived kinds call this first, then read their own fields.
  virtual void Read(const nlohmann::json& j, engine::ReadContext& ctx);

  /// Makes the change notice the cache listener of `key`; until then writes reach no change listener.
  virtual void Init();
  /// Removes that cache listener.
  virtual void OnDestroy();

  /// Adds `value` (negative spends) with the amount floored at 0. A gain calls the earn listeners and
  /// raises the collected event; anything else, zero included, calls the spend listeners with |value|.
  /// This base never calls `successAction`; kinds that confirm a spend call it themselves. A NaN or
  /// infinite value logs a warning and changes nothing.
  virtual void Add(float value, SuccessAction successAction = {}, glm::vec3 position = glm::vec3(0.0f));
  /// Back to `defaultValue` (the float amount, also on the coin).
  virtual void Delete();
  /// The amount becomes `value` (the coin sets its coin amount instead).
  virtual void SetValue(float value);
  /// Whether the amount covers `requiredValue`; an amount of exactly the price is enough.
  virtual bool HasEnoughValue(std::int32_t requiredValue) const;
  /// Whether `value` ≤ the amount.
  virtual bool IsSufficentValue(float value) const;
  /// Empties the change, spend and earn lists (not the cache listener of Init).
  virtual void RemoveAllCallback();

  /// The float amount: `defaultValue` when `key` is empty, else the cached float under `key` (the
  /// first read of a key fixes its default for the process).
  float Value() const;
  /// Writes the float amount to the cache; the change listeners run through the cache listener.
  /// With an empty `key` nothing is written and a warning is logged once.
  void SetFloatValue(float value);
  /// The store's float under `key`, bypassing the cache; `defaultValue` when absent.
  float SavedValue() const;
  /// Display text of the amount: the float in invariant decimal form (the coin shows its suffixed amount).
  virtual std::string StringValue() const;

  /// This currency as a T, or nullptr with an error line when it is not one.
  template <class T>
  T* GetType() {
    if (T* typed = dynamic_cast<T*>(this)) return typed;
    engine::Log::Error("Currency '" + key + "' is not a " + engine::detail::TypeDisplayName(typeid(T)));
    return nullptr;
  }

  /// Adds `object->method` unless it is already listed; returns whether it was added.
  template <class T>
  bool RegisterOnCurrencyChangeEvent(T* object, void (T::*method)(float)) {
    return onCurrencyChange_.Add(object, method);
  }
  /// Adds a callback identified by (`owner`, `id`), skipped once a bound owner is gone.
  template <class Owner>
  bool RegisterOnCurrencyChangeEvent(const Owner* owner, std::uintptr_t id, std::function<void(float)> callback) {
    return onCurrencyChange_.Add(owner, id, std::move(callback));
  }
  template <class T>
  bool RemoveOnCurrencyChangeEvent(T* object, void (T::*method)(float)) {
    return onCurrencyChange_.Remove(object, method);
  }
  template <class Owner>
  bool RemoveOnCurrencyChangeEvent(const Owner* owner, std::uintptr_t id) {
    return onCurrencyChange_.Remove(owner, id);
  }

  template <class T>
  bool RegisterOnCurrencySpendEvent(T* object, void (T::*method)(float, glm::vec3)) {
    return onCurrencySpend_.Add(object, method);
  }
  template <class Owner>
  bool RegisterOnCurrencySpendEvent(const Owner* owner, std::uintptr_t id,
                                    std::function<void(float, glm::vec3)> callback) {
    return onCurrencySpend_.Add(owner, id, std::move(callback));
  }
  template <class T>
  bool RemoveOnCurrencySpendEvent(T* object, void (T::*method)(float, glm::vec3)) {
    return onCurrencySpend_.Remove(object, method);
  }
  template <class Owner>
  bool RemoveOnCurrencySpendEvent(const Owner* owner, std::uintptr_t id) {
    return onCurrencySpend_.Remove(owner, id);
  }

  template <class T>
  bool RegisterOnCurrencyEarnedEvent(T* object, void (T::*method)(float, glm::vec3)) {
    return onCurrencyEarned_.Add(object, method);
  }
  template <class Owner>
  bool RegisterOnCurrencyEarnedEvent(const Owner* owner, std::uintptr_t id,
                                     std::function<void(float, glm::vec3)> callback) {
    return onCurrencyEarned_.Add(owner, id, std::move(callback));
  }
  template <class T>
  bool RemoveOnCurrencyEarnedEvent(T* object, void (T::*method)(float, glm::vec3)) {
    return onCurrencyEarned_.Remove(object, method);
  }
  template <class Owner>
  bool RemoveOnCurrencyEarnedEvent(const Owner* owner, std::uintptr_t id) {
    return onCurrencyEarned_.Remove(owner, id);
  }

  /// Entries in each list, including owners gone but not yet pruned.
  std::size_t ChangeListenerCount() const { return onCurrencyChange_.Count(); }
  std::size_t SpendListenerCount() const { return onCurrencySpend_.Count(); }
  std::size_t EarnedListenerCount() const { return onCurrencyEarned_.Count(); }

  /// Preference key of the float amount; also the stem of the coin's key + "_big" and of a refill
  /// time's key + "_Time".
  std::string key;
  /// A CurrencyType value, or a mine item id for the mine's currencies.
  std::int32_t currencyId = 0;
  /// The amount while nothing is stored.
  float defaultValue = 0.0f;
  /// Display name.
  std::string currencyName;

 protected:
  /// The change notice: every change listener gets Value() read afresh.
  void OnCurrencyValueChange();
  void NotifySpend(float amount, glm::vec3 position) { onCurrencySpend_.Invoke(amount, position); }
  void NotifyEarned(float amount, glm::vec3 position) { onCurrencyEarned_.Invoke(amount, position); }
  /// Logs "<what>" once per currency for misuse that has a safe fallback.
  void WarnOnce(const std::string& what) const;

 private:
  ChangeListeners onCurrencyChange_;
  AmountListeners onCurrencySpend_;
  AmountListeners onCurrencyEarned_;
  mutable bool warned_ = false;
};

/// Registers "CoinCurrency", "GemsCurrency" and "PopulationCurrency" with the asset reader, so fields
/// and files of type Currency dispatch on "$type". Call once at start-up before loading currencies;
/// calling again is harmless. The mine registers its own kinds.
void RegisterCurrencyTypes();

}  // namespace game
