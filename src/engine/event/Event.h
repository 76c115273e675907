// Static multicast events: every subscriber of a raise gets it, in subscription order.
#pragma once

#include <algorithm>
#include <cstring>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Owner.h"

namespace engine {

/// Identifies one subscription, for `Event::Remove`.
struct Subscription {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

/// A multicast event. Subscriptions bound to an owner (an engine object or a Trackable) are
/// skipped once the owner is gone. Duplicates are kept, as multicast delegates keep them.
/// Mutation during a raise: the raise works on the list as it was when it began, except that
/// entries removed meanwhile are skipped; entries added meanwhile wait for the next raise.
template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  /// Subscribes `callback` bound to `owner`'s life.
  template <class Owner>
  Subscription Add(const Owner* owner, Callback callback) {
    return AddEntry(OwnerRef::Of(owner), nullptr, {}, std::move(callback));
  }
  /// Subscribes an unbound callback; its registrant removes it before going away.
  Subscription Add(Callback callback) { return AddEntry({}, nullptr, {}, std::move(callback)); }
  /// Subscribes a method of `object`; remove it with the same pair.
  template <class T>
  Subscription Add(T* object, void (T::*method)(Args...)) {
    return AddEntry(OwnerRef::Of(static_cast<const T*>(object)), object, MethodKey(method),
                    [object, method](Args... args) { (object->*method)(args...); });
  }

  /// Removes one subscription; unknown ids are ignored.
  void Remove(Subscription s) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->id == s.id) {
        entries_.erase(it);
        return;
      }
  }
  /// Removes the last subscription of this method on this object, when present.
  template <class T>
  void Remove(T* object, void (T::*method)(Args...)) {
    auto key = MethodKey(method);
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
      if (it->target == object && it->method == key) {
        entries_.erase(std::next(it).base());
        return;
      }
  }
  /// Removes every subscription bound to `owner`.
  template <class Owner>
  void RemoveAllOf(const Owner* owner) {
    const void* address = static_cast<const void*>(owner);
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& e) { return e.owner.address() == address; }),
                   entries_.end());
  }
  void Clear() { entries_.clear(); }

  /// Calls every live subscriber.
  void Raise(Args... args) {
    std::vector<std::uint64_t> ids;
    ids.reserve(entries_.size());
    for (auto& e : entries_) ids.push_back(e.id);
    for (std::uint64_t id : ids) {
      Entry* e = FindEntry(id);
      if (!e || !e->owner.IsAlive()) continue;
      Callback cb = e->callback;  // the entry may go away during the call
      cb(args...);
    }
    Prune();
  }
  void Invoke(Args... args) { Raise(args...); }

  /// Live subscriptions (owners still alive).
  std::size_t Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.owner.IsAlive(); }));
  }
  bool HasListeners() const { return Count() > 0; }

 private:
  struct Entry {
    std::uint64_t id;
    OwnerRef owner;
    const void* target;
    std::vector<unsigned char> method;
    Callback callback;
  };

  template <class M>
  static std::vector<unsigned char> MethodKey(M method) {
    std::vector<unsigned char> key(sizeof(M));
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
  }

  Subscription AddEntry(OwnerRef owner, const void* target, std::vector<unsigned char> method, Callback cb) {
    if (!cb) return {};
    std::uint64_t id = NextId();
    entries_.push_back(Entry{id, std::move(owner), target, std::move(method), std::move(cb)});
    return Subscription{id};
  }

  Entry* FindEntry(std::uint64_t id) {
    for (auto& e : entries_)
      if (e.id == id) return &e;
    return nullptr;
  }

  void Prune() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const Entry& e) { return e.owner.IsBound() && !e.owner.IsAlive(); }),
                   entries_.end());
  }

  static std::uint64_t NextId() {
    static std::uint64_t next = 1;
    return next++;
  }

  std::vector<Entry> entries_;
};

}  // namespace engine
