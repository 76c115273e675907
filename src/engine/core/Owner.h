// Owner references: what listener entries and routine callbacks are bound to.
#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

/// Base for plain (non-engine) objects that want bound callbacks skipped after they are gone:
/// it carries a token whose expiry marks the object's destruction.
class Trackable {
 public:
  Trackable() : token_(std::make_shared<char>(0)) {}
  Trackable(const Trackable&) : token_(std::make_shared<char>(0)) {}
  Trackable& operator=(const Trackable&) { return *this; }
  virtual ~Trackable() = default;
  /// A weak view of this object's life.
  std::weak_ptr<const void> LifeToken() const { return token_; }

 private:
  std::shared_ptr<char> token_;
};

/// Owners whose end a bound entry can see: engine objects and Trackables.
template <class T>
concept TrackableOwner = std::is_base_of_v<Object, T> || std::is_base_of_v<Trackable, T>;

/// A weak reference to whatever owns a callback: an engine object, a Trackable, or nobody
/// (an unbound entry, which its registrant must remove before it goes away).
class OwnerRef {
 public:
  OwnerRef() = default;
  /// Binds to an engine object or a Trackable; any other pointer makes an unbound entry.
  template <class T>
  static OwnerRef Of(const T* owner) {
    OwnerRef r;
    if (!owner) return r;
    r.address_ = static_cast<const void*>(owner);
    if constexpr (std::is_base_of_v<Object, T>) {
      r.kind_ = Kind::Object;
      r.object_ = owner->id();
    } else if constexpr (std::is_base_of_v<Trackable, T>) {
      r.kind_ = Kind::Token;
      r.token_ = owner->LifeToken();
    }
    return r;
  }
  static OwnerRef FromToken(std::weak_ptr<const void> token) {
    OwnerRef r;
    r.kind_ = Kind::Token;
    r.token_ = std::move(token);
    return r;
  }

  /// False once a bound owner is gone; an unbound reference is always alive.
  bool IsAlive() const {
    switch (kind_) {
      case Kind::Object: return Object::Resolve(object_) != nullptr;
      case Kind::Token: return !token_.expired();
      case Kind::None: break;
    }
    return true;
  }
  /// Whether this reference is bound to an owner whose death it can see.
  bool IsBound() const { return kind_ != Kind::None; }
  /// The owner's address, for equality of entries only (never dereferenced).
  const void* address() const { return address_; }

 private:
  enum class Kind { None, Object, Token };
  Kind kind_ = Kind::None;
  ObjectId object_;
  std::weak_ptr<const void> token_;
  const void* address_ = nullptr;
};

}  // namespace engine
