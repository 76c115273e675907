// Object ids: a slot table with generations, so stale ids never resolve.
#include "engine/core/Object.h"

#include <vector>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// Gives each live object a slot index paired with that slot's generation, and turns such a pair
// back into a pointer. The constructor takes a freed slot or appends one; the destructor clears it
// and raises its generation, which is what makes Resolve reject older ids.
struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};

struct Registry {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never used
  std::vector<std::uint32_t> free;
};

Registry& R() {
  static Registry r;
  return r;
}

}  // namespace

Object::Object() {
  Registry& r = R();
  std::uint32_t index;
  if (!r.free.empty()) {
    index = r.free.back();
    r.free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(r.slots.size());
    r.slots.push_back(Slot{});
  }
  r.slots[index].object = this;
  id_ = ObjectId{index, r.slots[index].generation};
}

Object::~Object() {
  Registry& r = R();
  Slot& s = r.slots[id_.index];
  s.object = nullptr;
  // If the object with id {5, 1} dies, the next one in slot 5 gets {5, 2}, and Resolve({5, 1})
  // returns null.
  s.generation += 1;
  if (s.generation == 0) s.generation = 1;
  r.free.push_back(id_.index);
}

Object* Object::Resolve(ObjectId id) {
  if (id.generation == 0) return nullptr;
  Registry& r = R();
  if (id.index >= r.slots.size()) return nullptr;
  const Slot& s = r.slots[id.index];
  return s.generation == id.generation ? s.object : nullptr;
}

void Object::Destroy(Object& object) { Engine::Instance().ScheduleDestroy(object); }
void Object::DestroyImmediate(Object& object) { Engine::Instance().DestroyNow(object); }

}  // namespace engine
