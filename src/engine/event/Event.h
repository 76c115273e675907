// Static multicast events: every subscriber of a raise gets it, in subscription order.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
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
/// Mutation during a raise: the raise walks the entries present when it began, skipping those
/// removed meanwhile; entries added meanwhile wait for the next raise.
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
  /// Subscribes a method of `object`, skipped once the object is gone; remove it with the same
  /// pair. The object must be trackable: a plain one would leave an entry that calls into it
  /// after its end.
  template <class T>
  Subscription Add(T* object, void (T::*method)(Args...)) {
    static_assert(TrackableOwner<T>,
                  "Event::Add(object, method): the object must be an engine Object or derive from "
                  "engine::Trackable, so that its subscription ends with it; a plain object subscribes a "
                  "callback with Add(callback) and removes it with Remove(subscription) before it goes");
    return AddEntry(OwnerRef::Of(static_cast<const T*>(object)), object, MethodKey(method),
                    [object, method](Args... args) { (object->*method)(args...); });
  }

  /// Removes one subscription; unknown ids are ignored.
  void Remove(Subscription s) {
    for (auto& e : entries_)
      if (e.id == s.id && !e.removed) {
        MarkRemoved(e);
        return;
      }
  }
  /// Removes the last subscription of this method on this object, when present.
  template <class T>
  void Remove(T* object, void (T::*method)(Args...)) {
    auto key = MethodKey(method);
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
      if (!it->removed && it->target == object && it->method == key) {
        MarkRemoved(*it);
        return;
      }
  }
  /// Removes every subscription bound to `owner`.
  template <class Owner>
  void RemoveAllOf(const Owner* owner) {
    const void* address = static_cast<const void*>(owner);
    for (auto& e : entries_)
      if (e.owner.address() == address) e.removed = true;
    if (depth_ == 0) Compact();
  }
  void Clear() {
    for (auto& e : entries_) e.removed = true;
    if (depth_ == 0) Compact();
  }

  /// Calls every live subscriber.
  void Raise(Args... args) {
    ++depth_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (entries_[i].removed || !entries_[i].owner.IsAlive()) continue;
      // Entries are not erased during a raise and a deque keeps them in place when others
      // are added, so the callback can run where it is stored.
      entries_[i].callback(args...);
    }
    if (--depth_ == 0) Compact();
  }
  void Invoke(Args... args) { Raise(args...); }

  /// Live subscriptions (owners still alive).
  std::size_t Count() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](const Entry& e) { return !e.removed && e.owner.IsAlive(); }));
  }
  bool HasListeners() const { return Count() > 0; }

 private:
  struct Entry {
    std::uint64_t id;
    OwnerRef owner;
    const void* target;
    std::vector<unsigned char> method;
    Callback callback;
    bool removed = false;
  };

  // Entries are only marked during a raise, so the walk keeps its positions; they are erased
  // once no raise is under way.
  void MarkRemoved(Entry& e) {
    e.removed = true;
    if (depth_ == 0) Compact();
  }

  template <class M>
  static std::vector<unsigned char> MethodKey(M method) {
    std::vector<unsigned char> key(sizeof(M));
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
  }

  Subscription AddEntry(OwnerRef owner, const void* target, std::vector<unsigned char> method, Callback cb) {
    if (!cb) return {};
    std::uint64_t id = NextId();
    entries_.push_back(Entry{id, std::move(owner), target, std::move(method), std::move(cb), false});
    return Subscription{id};
  }

  void Compact() {
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(),
                       [](const Entry& e) { return e.removed || (e.owner.IsBound() && !e.owner.IsAlive()); }),
        entries_.end());
  }

  static std::uint64_t NextId() {
    static std::uint64_t next = 1;
    return next++;
  }

  std::deque<Entry> entries_;
  int depth_ = 0;
};

}  // namespace engine
