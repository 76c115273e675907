// Coins: a BigNumber amount kept as text in the preference store, with big change, spend and earn lists.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"
#include "engine/event/ListenerList.h"

#include "game/foundation/economy/BigNumber.h"
#include "game/foundation/economy/Currency.h"

namespace game {

/// The coin amount is BigNumber RawValue text ("1.5e3") under `key` + "_big", read from and written
/// to engine::Prefs directly whatever the saving switch says, and flushed at once on every write so a
/// crash never loses coins. The inherited float under `key` is a separate value that the coin's own
/// operations never change: `Value()` and the base change listeners report that float, while
/// `BigValue()` and the big lists carry the coins. The coin amount is not floored: spending more
/// than it holds leaves it negative, so callers check HasEnoughValue first.
/// Data: as Currency, plus optional "defaultBigValue" written as {"mantissa": 5, "exponent": 2} or as
/// a plain number (500). Written in data as "$type": "CoinCurrency".
class CoinCurrency : public Currency {
 public:
  using BigChangeListeners = engine::ListenerList<BigNumber>;
  using BigAmountListeners = engine::ListenerList<BigNumber, glm::vec3>;

  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;

  /// The base Init; then, when the store has no key + "_big", writes `defaultBigValue` there.
  void Init() override;

  /// Adds `value` as a BigNumber (see AddBigValue). A NaN or infinite value logs and changes nothing.
  void Add(float value, SuccessAction successAction = {}, glm::vec3 position = glm::vec3(0.0f)) override;
  /// Sets the coin amount (not the float).
  void SetValue(float value) override;
  /// Whether the coins cover `requiredValue`; exactly the price is enough.
  bool HasEnoughValue(std::int32_t requiredValue) const override;
  /// Whether the coins cover `value`.
  bool IsSufficentValue(float value) const override;
  /// The coin amount's display text with its suffix ("1.5K").
  std::string StringValue() const override;

  /// The coin amount: `defaultBigValue` when `key` is empty, else the stored text parsed (a text that
  /// does not read logs an error and gives Zero), `defaultBigValue` when nothing is stored.
  BigNumber BigValue() const;
  /// Writes the amount's text, flushes the store, then tells the big change listeners (with the amount
  /// read back) and the base change listeners. With an empty `key` logs once and writes nothing.
  void SetBigValue(const BigNumber& value);
  /// Adds `value` without flooring. A gain calls the big earn listeners, then the float earn listeners,
  /// then raises the collected event; anything else, zero included, calls the big and then the float
  /// spend listeners with the absolute value. `successAction`, when given, runs last.
  void AddBigValue(const BigNumber& value, SuccessAction successAction = {}, glm::vec3 position = glm::vec3(0.0f));
  /// BigValue() ≥ `requiredValue`.
  bool HasEnoughBigValue(const BigNumber& requiredValue) const;

  /// The preference key of the coin text: `key` + "_big".
  std::string BigKey() const { return key + kBigKeySuffix; }

  template <class T>
  bool RegisterOnBigCurrencyChangeEvent(T* object, void (T::*method)(BigNumber)) {
    return onBigCurrencyChange_.Add(object, method);
  }
  template <class Owner>
  bool RegisterOnBigCurrencyChangeEvent(const Owner* owner, std::uintptr_t id,
                                        std::function<void(BigNumber)> callback) {
    return onBigCurrencyChange_.Add(owner, id, std::move(callback));
  }
  template <class T>
  bool RemoveOnBigCurrencyChangeEvent(T* object, void (T::*method)(BigNumber)) {
    return onBigCurrencyChange_.Remove(object, method);
  }
  template <class Owner>
  bool RemoveOnBigCurrencyChangeEvent(const Owner* owner, std::uintptr_t id) {
    return onBigCurrencyChange_.Remove(owner, id);
  }

  template <class T>
  bool RegisterOnBigCurrencySpendEvent(T* object, void (T::*method)(BigNumber, glm::vec3)) {
    return onBigCurrencySpend_.Add(object, method);
  }
  template <class Owner>
  bool RegisterOnBigCurrencySpendEvent(const Owner* owner, std::uintptr_t id,
                                       std::function<void(BigNumber, glm::vec3)> callback) {
    return onBigCurrencySpend_.Add(owner, id, std::move(callback));
  }
  template <class T>
  bool RemoveOnBigCurrencySpendEvent(T* object, void (T::*method)(BigNumber, glm::vec3)) {
    return onBigCurrencySpend_.Remove(object, method);
  }
  template <class Owner>
  bool RemoveOnBigCurrencySpendEvent(const Owner* owner, std::uintptr_t id) {
    return onBigCurrencySpend_.Remove(owner, id);
  }

  template <class T>
  bool RegisterOnBigCurrencyEarnedEvent(T* object, void (T::*method)(BigNumber, glm::vec3)) {
    return onBigCurrencyEarned_.Add(object, method);
  }
  template <class Owner>
  bool RegisterOnBigCurrencyEarnedEvent(const Owner* owner, std::uintptr_t id,
                                        std::function<void(BigNumber, glm::vec3)> callback) {
    return onBigCurrencyEarned_.Add(owner, id, std::move(callback));
  }
  template <class T>
  bool RemoveOnBigCurrencyEarnedEvent(T* object, void (T::*method)(BigNumber, glm::vec3)) {
    return onBigCurrencyEarned_.Remove(object, method);
  }
  template <class Owner>
  bool RemoveOnBigCurrencyEarnedEvent(const Owner* owner, std::uintptr_t id) {
    return onBigCurrencyEarned_.Remove(owner, id);
  }

  /// The coin amount while nothing is stored; Zero unless set in data.
  BigNumber defaultBigValue = BigNumber::Zero;

  static constexpr const char* kBigKeySuffix = "_big";

 private:
  BigChangeListeners onBigCurrencyChange_;
  BigAmountListeners onBigCurrencySpend_;
  BigAmountListeners onBigCurrencyEarned_;
};

}  // namespace game
