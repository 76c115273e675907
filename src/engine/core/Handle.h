// Weak, generation-checked reference to an engine object; reads empty once the object is gone.
#pragma once

#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

/// Keep a `Handle<T>` for any reference that outlives the current call. `Get()` returns nullptr
/// once the object has been destroyed (after the deferred destroy at the end of the frame).
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : id_(object ? object->id() : ObjectId{}) {}
  Handle(T& object) : id_(object.id()) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : id_(other.id()) {}

  /// The object, or nullptr when it is gone or the handle is empty.
  T* Get() const {
    Object* o = Object::Resolve(id_);
    if (!o) return nullptr;
    // The generation check guarantees this is the very object the handle was made from, so its
    // dynamic type is a T and no checked cast is needed.
    if constexpr (std::is_same_v<T, Object>) {
      return o;
    } else {
      return static_cast<T*>(o);
    }
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  /// Whether the object still exists.
  bool IsAlive() const { return Get() != nullptr; }
  ObjectId id() const { return id_; }
  void Reset() { id_ = {}; }

  friend bool operator==(const Handle& a, const Handle& b) { return a.id_ == b.id_; }
  friend bool operator==(const Handle& a, std::nullptr_t) { return !a.IsAlive(); }

 private:
  ObjectId id_;
};

}  // namespace engine
