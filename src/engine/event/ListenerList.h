// Ordered listener lists: no duplicates, notified by position with the length re-read each step.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/core/Owner.h"

namespace engine {

/// Per-object listener list. Adding an entry equal to one present (the same method on the same
/// object, or the same key) does nothing. A notice walks the list by index, re-reading the length
/// at every step and skipping empty entries (owner gone): a listener that removes itself during a
/// notice shifts the rest down, so the next listener misses that notice.
template <class... Args>
class ListenerList {
 public:
  using Callback = std::function<void(Args...)>;

  /// Adds `object->method` unless that pair is present. Returns whether it was added.
  template <class T>
  bool Add(T* object, void (T::*method)(Args...)) {
    if (!object || !method) return false;
    return AddEntry(OwnerRef::Of(static_cast<const T*>(object)), object, Key(method),
                    [object, method](Args... args) { (object->*method)(args...); });
  }
  /// Adds a callback identified by (`owner`, `key`), bound to `owner`'s life.
  template <class Owner>
  bool Add(const Owner* owner, std::uintptr_t key, Callback callback) {
    std::vector<unsigned char> k(sizeof(key));
    std::memcpy(k.data(), &key, sizeof(key));
    return AddEntry(OwnerRef::Of(owner), owner, std::move(k), std::move(callback));
  }

  /// Removes the entry of `object->method` when present.
  template <class T>
  bool Remove(T* object, void (T::*method)(Args...)) {
    return RemoveEntry(object, Key(method));
  }
  template <class Owner>
  bool Remove(const Owner* owner, std::uintptr_t key) {
    std::vector<unsigned char> k(sizeof(key));
    std::memcpy(k.data(), &key, sizeof(key));
    return RemoveEntry(owner, k);
  }
  /// Removes every entry of `owner`.
  void RemoveAllOf(const void* owner) {
    for (std::size_t i = entries_.size(); i-- > 0;)
      if (entries_[i].target == owner) entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  void Clear() { entries_.clear(); }

  /// Notifies in order; see the class comment for mutation during a notice.
  void Invoke(Args... args) {
    ++depth_;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (!entries_[i].owner.IsAlive()) continue;
      Callback cb = entries_[i].callback;  // the entry may be removed during the call
      if (cb) cb(args...);
    }
    // Dead entries go only when no notice is under way, so outer walks keep their positions.
    if (--depth_ == 0) Prune();
  }

  /// Notifies the listeners present when the notice starts, in order, each only if it is still
  /// registered when its turn comes. Unlike Invoke, a listener that removes itself does not make
  /// the next one miss the notice; listeners added during the notice wait for the next one.
  void InvokeSnapshot(Args... args) {
    const std::vector<Entry> snapshot = entries_;
    ++depth_;
    for (const Entry& e : snapshot) {
      if (!e.owner.IsAlive() || !Has(e.target, e.key)) continue;
      Callback cb = e.callback;
      if (cb) cb(args...);
    }
    if (--depth_ == 0) Prune();
  }

  /// Entries present, including those whose owner is gone but not yet pruned.
  std::size_t Count() const { return entries_.size(); }
  template <class T>
  bool Contains(T* object, void (T::*method)(Args...)) const {
    auto k = Key(method);
    for (auto& e : entries_)
      if (e.target == object && e.key == k) return true;
    return false;
  }

 private:
  struct Entry {
    OwnerRef owner;
    const void* target;
    std::vector<unsigned char> key;
    Callback callback;
  };

  template <class M>
  static std::vector<unsigned char> Key(M method) {
    std::vector<unsigned char> key(sizeof(M));
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
  }

  bool AddEntry(OwnerRef owner, const void* target, std::vector<unsigned char> key, Callback cb) {
    for (auto& e : entries_)
      if (e.target == target && e.key == key) return false;
    entries_.push_back(Entry{std::move(owner), target, std::move(key), std::move(cb)});
    return true;
  }

  bool Has(const void* target, const std::vector<unsigned char>& key) const {
    for (const auto& e : entries_)
      if (e.target == target && e.key == key) return true;
    return false;
  }

  bool RemoveEntry(const void* target, const std::vector<unsigned char>& key) {
    for (std::size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].target == target && entries_[i].key == key) {
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
      }
    return false;
  }

  void Prune() {
    for (std::size_t i = entries_.size(); i-- > 0;)
      if (entries_[i].owner.IsBound() && !entries_[i].owner.IsAlive())
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
  }

  std::vector<Entry> entries_;
  int depth_ = 0;
};

}  // namespace engine
