// Base of every engine object that can be referred to by a generation-checked id.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Component;

/// Stable identity of a live object: a slot index plus the slot's generation at creation.
/// A destroyed object's id never resolves again, even when its slot is reused.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a live object
  friend constexpr bool operator==(const ObjectId&, const ObjectId&) = default;
  constexpr bool IsNone() const { return generation == 0; }
};

/// Anything with an ObjectId. Not copyable: identity is the address.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// This object's id; valid until destruction.
  ObjectId id() const { return id_; }
  /// Display name (a component reports its game object's name).
  virtual std::string_view name() const = 0;
  /// True once Destroy has been asked for; the object still exists until the end of the frame.
  bool IsDestroyPending() const { return destroyPending_; }

  /// Resolves an id to its live object, or nullptr.
  static Object* Resolve(ObjectId id);

  /// Destroys a game object (with its children) or a component at the end of this frame.
  static void Destroy(Object& object);
  /// Destroys at once. Prefer Destroy inside callbacks.
  static void DestroyImmediate(Object& object);

 protected:
  friend class Engine;
  bool destroyPending_ = false;

 private:
  ObjectId id_;
};

}  // namespace engine
