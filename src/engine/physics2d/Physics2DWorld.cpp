// Box2D world, the registries of bodies, colliders and joints, pose sync and contact delivery.
#include "engine/physics2d/Physics2DWorld.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/ICollisionHandler2D.h"
#include "engine/physics2d/Joint2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

namespace {

// Mirrors the game's bodies, colliders and joints into one Box2D world, steps it and tells
// components about contacts. Impl is Box2D's listener: its contact callbacks only queue events,
// and Flush delivers them once no step or rebuild holds them back. A step copies Transforms in,
// applies moves, advances the world, writes poses back, queues Stay events and then flushes. The
// Add, Remove and Rebuild functions keep the components' pointers into Box2D (body_, fixtures_,
// joint_) matched to what exists there.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr glm::vec2 kDefaultGravity{0.0f, -9.81f};
constexpr float kMinPolygonArea = 1e-5f;  // square units; smaller outlines make Box2D fall back to a unit box
constexpr float kLongRay = 1000.0f;       // beyond this a ray is clipped to what the world can reach
constexpr float kTwoPi = 2.0f * math::kPi;

b2Vec2 ToB2(glm::vec2 v) { return b2Vec2(v.x, v.y); }
glm::vec2 ToGlm(const b2Vec2& v) { return glm::vec2(v.x, v.y); }

Collider2D* ColliderOf(const b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

// Index in the high half, generation in the low half, so ids that differ in either part get
// different keys: index 2, generation 3 gives 0x0000000200000003.
std::uint64_t KeyOf(const Collider2D& c) {
  ObjectId id = c.id();
  return (static_cast<std::uint64_t>(id.index) << 32) | id.generation;
}

bool LayerInMask(int layer, int mask) {
  if (layer < 0 || layer > 31) return false;
  return (static_cast<std::uint32_t>(mask) >> layer) & 1u;
}

/// Rotation about z of a Transform rotation, radians.
float ZAngle(const glm::quat& q) { return math::ToEuler(q).z * math::kDeg2Rad; }

/// `angle` moved by whole turns to lie nearest `near`, so a synced body does not spin back.
float NearestTurn(float angle, float near) { return angle + kTwoPi * std::round((near - angle) / kTwoPi); }

bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Shoelace sum, positive for a counter-clockwise outline. The unit square from (0, 0) through (1,
// 0), (1, 1) and (0, 1) gives 1, and -1 in reverse order.
float SignedArea(const std::vector<b2Vec2>& p) {
  float a = 0;
  for (std::size_t i = 0, n = p.size(); i < n; ++i) a += b2Cross(p[i], p[(i + 1) % n]);
  return 0.5f * a;
}

bool IsConvex(const std::vector<b2Vec2>& p) {  // counter-clockwise input
  for (std::size_t i = 0, n = p.size(); i < n; ++i) {
    // Two consecutive edges that turn right make the outline concave; a straight continuation has
    // cross product 0 and passes.
    if (b2Cross(p[(i + 1) % n] - p[i], p[(i + 2) % n] - p[(i + 1) % n]) < 0) return false;
  }
  return true;
}

bool InTriangle(const b2Vec2& p, const b2Vec2& a, const b2Vec2& b, const b2Vec2& c) {
  // Expects a counter-clockwise triangle. Points on the border count as inside, so a vertex lying
  // on the cut line also blocks an ear.
  return b2Cross(b - a, p - a) >= 0 && b2Cross(c - b, p - b) >= 0 && b2Cross(a - c, p - c) >= 0;
}

/// Ear clipping of a simple counter-clockwise outline into triangles.
std::vector<std::array<b2Vec2, 3>> Triangulate(std::vector<b2Vec2> p) {
  std::vector<std::array<b2Vec2, 3>> out;
  // Each pass removes one corner or leaves the loop, so a hexagon is done after three passes, far
  // below its bound of 44.
  std::size_t guard = p.size() * p.size() + 8;
  while (p.size() > 3 && guard-- > 0) {
    const std::size_t n = p.size();
    bool clipped = false;
    for (std::size_t i = 0; i < n; ++i) {
      const b2Vec2& a = p[(i + n - 1) % n];
      const b2Vec2& b = p[i];
      const b2Vec2& c = p[(i + 1) % n];
      if (b2Cross(b - a, c - b) <= 0) continue;  // reflex or flat corner
      bool empty = true;
      for (std::size_t j = 0; j < n && empty; ++j) {
        if (j == i || j == (i + n - 1) % n || j == (i + 1) % n) continue;
        if (InTriangle(p[j], a, b, c)) empty = false;
      }
      if (!empty) continue;
      // a, b and c refer into p, so they must be copied out before the erase shifts the elements.
      out.push_back({a, b, c});
      p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // self-intersecting outline: keep what was found
  }
  // The last three corners form the final triangle: a square gives one clipped ear and this one.
  // After an early break more than three corners remain and nothing is added.
  if (p.size() == 3) out.push_back({p[0], p[1], p[2]});
  return out;
}

enum class EventKind { Enter, Stay, Exit };

/// Which side of a pair heard Enter: only those hear Stay and Exit, so each receiver sees a
/// balanced sequence even when the other side was destroyed before its Enter was delivered.
struct Delivered {
  bool a = false;
  bool b = false;
};

struct ContactEvent {
  EventKind kind = EventKind::Enter;
  bool trigger = false;
  // Handles, because a collider may be destroyed between queueing and delivery.
  Handle<Collider2D> a;
  Handle<Collider2D> b;
  std::vector<ContactPoint2D> contacts;  // normals point from a into b
  // Read in BeginContact; by delivery time the solver may have changed the bodies' velocities.
  glm::vec2 velocityA{0.0f};
  glm::vec2 velocityB{0.0f};
  // Shared between the pair and its queued events, since EndContact erases the pair before its
  // Exit is delivered.
  std::shared_ptr<Delivered> delivered;
};

/// Colliders in touch: Box2D may report several contacts for one pair (edges, compound shapes).
struct Pair {
  Handle<Collider2D> a;
  Handle<Collider2D> b;
  // Number of Box2D contacts now touching. Going from 0 to 1 queues Enter, going from 1 to 0
  // queues Exit.
  int count = 0;
  bool trigger = false;
  // Value of stepIndex when the pair began, so that QueueStays can leave out pairs that entered in
  // the same step.
  std::uint64_t enteredStep = 0;
  std::shared_ptr<Delivered> delivered;
};

using PairKey = std::pair<std::uint64_t, std::uint64_t>;

Physics2DWorld* gWorld = nullptr;

}  // namespace

struct Physics2DWorld::Impl : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
  b2World world{b2Vec2(kDefaultGravity.x, kDefaultGravity.y)};
  b2Body* ground = nullptr;          // anchor of joints without a connected body, at the origin
  std::vector<Rigidbody2D*> bodies;  // registered; each unregisters before it dies
  std::vector<Collider2D*> colliders;
  std::vector<Joint2D*> joints;
  std::array<std::uint32_t, 32> ignored{};  // bit b of ignored[a]: layers a and b never touch
  std::map<PairKey, Pair> pairs;
  std::vector<ContactEvent> events;
  // First event not yet taken for delivery; reset together with the queue when the outermost Flush
  // ends.
  std::size_t nextEvent = 0;
  int flushDepth = 0;  // inside callback delivery
  int holdDepth = 0;   // inside a step or sync: callbacks wait
  std::uint64_t stepIndex = 1;

  Impl() {
    world.SetContactListener(this);
    world.SetContactFilter(this);
    world.SetDestructionListener(this);
    b2BodyDef def;
    // A default body is static, at the origin and unrotated, so its local space equals world space
    // and a world anchor passes through GetLocalPoint unchanged.
    ground = world.CreateBody(&def);
  }

  // ---- Box2D callbacks: record only; game code never runs inside Box2D.
  static bool Order(b2Contact* c, Collider2D*& a, Collider2D*& b, bool& flip) {
    Collider2D* ca = ColliderOf(c->GetFixtureA());
    Collider2D* cb = ColliderOf(c->GetFixtureB());
    // Fixtures without a collider, or two fixtures of the same collider, are not a pair.
    if (!ca || !cb || ca == cb) return false;
    // The lower key goes first, so a pair has one map entry whichever way round Box2D lists its
    // fixtures.
    flip = KeyOf(*cb) < KeyOf(*ca);
    a = flip ? cb : ca;
    b = flip ? ca : cb;
    return true;
  }

  static void AppendPoints(b2Contact* c, bool flip, std::vector<ContactPoint2D>& out) {
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    const int n = c->GetManifold()->pointCount;
    // Box2D's normal points from fixture A to fixture B; after a swap it must be negated to keep
    // pointing from a into b.
    glm::vec2 normal = ToGlm(wm.normal) * (flip ? -1.0f : 1.0f);
    for (int i = 0; i < n; ++i) out.push_back(ContactPoint2D{ToGlm(wm.points[i]), normal, wm.separations[i]});
  }

  void BeginContact(b2Contact* contact) override {
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    bool flip = false;
    if (!Order(contact, a, b, flip)) return;
    Pair& p = pairs[PairKey{KeyOf(*a), KeyOf(*b)}];
    // The map lookup makes a new pair with count 0. If three triangles of one collider touch the
    // other, the count rises to 3 but a single Enter is queued, with the points of the first
    // contact.
    if (p.count++ > 0) return;
    p.a = a;
    p.b = b;
    p.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    p.enteredStep = stepIndex;
    p.delivered = std::make_shared<Delivered>();
    ContactEvent e;
    e.delivered = p.delivered;
    e.kind = EventKind::Enter;
    e.trigger = p.trigger;
    e.a = a;
    e.b = b;
    if (!p.trigger) {
      AppendPoints(contact, flip, e.contacts);
      // Swapped in the same way as a and b, so velocityA belongs to collider a.
      b2Body* bodyA = (flip ? contact->GetFixtureB() : contact->GetFixtureA())->GetBody();
      b2Body* bodyB = (flip ? contact->GetFixtureA() : contact->GetFixtureB())->GetBody();
      e.velocityA = ToGlm(bodyA->GetLinearVelocity());
      e.velocityB = ToGlm(bodyB->GetLinearVelocity());
    }
    events.push_back(std::move(e));
  }

  void EndContact(b2Contact* contact) override {
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    bool flip = false;
    if (!Order(contact, a, b, flip)) return;
    auto it = pairs.find(PairKey{KeyOf(*a), KeyOf(*b)});
    if (it == pairs.end()) return;
    // A pair with three contacts goes 2, 1, 0, and only the last of them ends the touch.
    if (--it->second.count > 0) return;
    ContactEvent e;
    e.kind = EventKind::Exit;
    e.trigger = it->second.trigger;
    e.a = a;
    e.b = b;
    e.delivered = it->second.delivered;
    events.push_back(std::move(e));
    // Touching again then starts a new record, with fresh delivery flags and a new Enter.
    pairs.erase(it);
  }

  bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (a && b && !LayersCollide(a->gameObject().layer(), b->gameObject().layer())) return false;
    // Layers can only forbid a contact; Box2D's own fixture filter still has its say.
    return b2ContactFilter::ShouldCollide(fa, fb);
  }

  void SayGoodbye(b2Joint* joint) override {
    // Box2D calls this for joints it destroys along with a body. Without it joint_ would dangle,
    // and the null is also what makes AddBody and Step try to rebuild the joint.
    if (auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) j->joint_ = nullptr;
  }

  void SayGoodbye(b2Fixture* fixture) override {
    if (Collider2D* c = ColliderOf(fixture)) {
      auto& list = c->fixtures_;
      // Keeps fixtures_ free of pointers to fixtures that died with their body.
      list.erase(std::remove(list.begin(), list.end(), fixture), list.end());
    }
  }

  bool LayersCollide(int a, int b) const {
    // Such layers have no row or bit in the table, so they are never ignored.
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    return ((ignored[static_cast<std::size_t>(a)] >> b) & 1u) == 0;
  }

  void RefilterAll() {
    // Refilter marks existing contacts so that Box2D asks ShouldCollide again; otherwise a change
    // of the table would not reach pairs already in contact.
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext())
      for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
  }

  // ---- delivery
  void Flush() {
    // A step or rebuild may be half done here. The code that holds delivery flushes after
    // releasing its hold.
    if (holdDepth > 0) return;
    // A handler can lead back here by removing or rebuilding a collider. The nested call drains
    // the same queue, and just the outermost one clears it.
    ++flushDepth;
    // Index loop: handlers may add events (a destroyed collider's exits) which run in this pass.
    while (nextEvent < events.size()) {
      // Moved into a local because a handler may queue events, and a growing vector would
      // invalidate a reference into it.
      ContactEvent e = std::move(events[nextEvent++]);
      DeliverTo(e, true);
      DeliverTo(e, false);
    }
    if (--flushDepth == 0) {
      events.clear();
      nextEvent = 0;
    }
  }

  // Called once for each side of the pair. Both colliders must still exist, otherwise the event is
  // dropped for this side.
  static void DeliverTo(const ContactEvent& e, bool receiverIsA) {
    const Handle<Collider2D>& selfHandle = receiverIsA ? e.a : e.b;
    const Handle<Collider2D>& otherHandle = receiverIsA ? e.b : e.a;
    Collider2D* self = selfHandle.Get();
    if (!self || !otherHandle.Get()) return;
    bool& heardEnter = receiverIsA ? e.delivered->a : e.delivered->b;
    if (e.kind == EventKind::Enter) {
      // Recorded for the collider's side as a whole, whether or not its object has a handler at
      // this moment.
      heardEnter = true;
    } else if (!heardEnter) {
      return;
    }
    // Collected as handles before the first call, because a handler may add or destroy components
    // while the object's component list would still be in use.
    std::vector<Handle<Component>> handlers;
    for (const auto& comp : self->gameObject().components())
      if (dynamic_cast<ICollisionHandler2D*>(comp.get())) handlers.emplace_back(comp.get());
    for (const auto& h : handlers) {
      Component* comp = h.Get();
      // Looked up again for each handler, since the one before may have destroyed either collider.
      self = selfHandle.Get();
      Collider2D* other = otherHandle.Get();
      if (!self || !other) return;  // a handler destroyed one side: the event is over
      if (!comp || !comp->isActiveAndEnabled()) continue;
      auto* handler = dynamic_cast<ICollisionHandler2D*>(comp);
      if (e.trigger) {
        switch (e.kind) {
          case EventKind::Enter: handler->OnTriggerEnter2D(*other); break;
          case EventKind::Stay: handler->OnTriggerStay2D(*other); break;
          case EventKind::Exit: handler->OnTriggerExit2D(*other); break;
        }
        continue;
      }
      Collision2D collision;
      collision.collider = other;
      collision.otherCollider = self;
      collision.rigidbody = other->attachedRigidbody();
      collision.otherRigidbody = self->attachedRigidbody();
      // Other minus receiver: with a at (2, 0) and b at (-1, 0), a is told (-3, 0) and b is told
      // (3, 0). Stay and Exit events carry zero velocities.
      collision.relativeVelocity = receiverIsA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
      collision.contacts = e.contacts;
      // Stored normals point from a into b, which already suits receiver b. The flip works on this
      // handler's own copy, so the event stays intact for the next one.
      if (receiverIsA)
        for (auto& cp : collision.contacts) cp.normal = -cp.normal;
      switch (e.kind) {
        case EventKind::Enter: handler->OnCollisionEnter2D(collision); break;
        case EventKind::Stay: handler->OnCollisionStay2D(collision); break;
        case EventKind::Exit: handler->OnCollisionExit2D(collision); break;
      }
    }
  }

  void QueueStays() {
    bool anySolid = false;
    bool any = false;
    for (auto& [key, p] : pairs) {
      // Step calls this before raising stepIndex, so a pair that began in this step still matches
      // and hears Enter without a Stay.
      if (p.count <= 0 || p.enteredStep == stepIndex) continue;
      any = true;
      anySolid = anySolid || !p.trigger;
    }
    if (!any) return;
    std::map<PairKey, std::vector<ContactPoint2D>> points;
    // Points are gathered in one walk over Box2D's contacts and grouped by pair, joining those of
    // compound shapes. Triggers carry no points, so the walk is skipped when nothing solid is
    // staying.
    if (anySolid) {
      for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) continue;
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        bool flip = false;
        if (!Order(c, a, b, flip)) continue;
        AppendPoints(c, flip, points[PairKey{KeyOf(*a), KeyOf(*b)}]);
      }
    }
    for (auto& [key, p] : pairs) {
      if (p.count <= 0 || p.enteredStep == stepIndex) continue;
      ContactEvent e;
      e.kind = EventKind::Stay;
      e.trigger = p.trigger;
      e.a = p.a;
      e.b = p.b;
      e.delivered = p.delivered;
      if (!p.trigger) {
        auto it = points.find(key);
        // Moving is fine because each key comes up once in this loop.
        if (it != points.end()) e.contacts = std::move(it->second);
      }
      events.push_back(std::move(e));
    }
  }
};

// ---------------------------------------------------------------- lifetime

Physics2DWorld& Physics2DWorld::Instance() {
  if (!gWorld) gWorld = new Physics2DWorld();  // lives for the whole process, like the Engine
  return *gWorld;
}

Physics2DWorld::Physics2DWorld() : impl_(std::make_unique<Impl>()) {}
Physics2DWorld::~Physics2DWorld() = default;

b2World& Physics2DWorld::world() { return impl_->world; }

namespace {

/// The nearest Rigidbody2D in the world on the collider's object or its parents.
Rigidbody2D* CarrierOf(const Collider2D& c) {
  // The search starts at the collider's own object, so its body wins over a parent's; one that is
  // not in the world is passed over and the search goes on upwards.
  for (GameObject* go = &c.gameObject(); go; go = go->parent()) {
    for (Rigidbody2D* rb : go->GetComponents<Rigidbody2D>())
      if (rb->IsInWorld()) return rb;
  }
  return nullptr;
}

template <class T>
void EraseOne(std::vector<T*>& list, T* item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it != list.end()) list.erase(it);
}

// Takes an outline in body space and adds one convex polygon if Box2D can hold it, or triangles if
// not. Fewer than three distinct points, or almost no area, add no fixture.
void AddPolygon(b2Body& body, b2FixtureDef& def, std::vector<b2Vec2> points, std::vector<b2Fixture*>& out) {
  // Drop points Box2D would weld together.
  std::vector<b2Vec2> clean;
  for (const b2Vec2& p : points) {
    // Compared with the last point kept, not the last one read, so a run of tiny steps cannot slip
    // through. Squared lengths avoid a root.
    if (!clean.empty() && b2DistanceSquared(clean.back(), p) < b2_linearSlop * b2_linearSlop) continue;
    clean.push_back(p);
  }
  // The outline closes on itself, so its end must also be clear of its start.
  while (clean.size() > 1 && b2DistanceSquared(clean.front(), clean.back()) < b2_linearSlop * b2_linearSlop)
    clean.pop_back();
  if (clean.size() < 3) return;
  float area = SignedArea(clean);
  if (std::fabs(area) < kMinPolygonArea) return;
  // The convexity test and the ear clipping both expect counter-clockwise order.
  if (area < 0) std::reverse(clean.begin(), clean.end());
  auto add = [&](const b2Vec2* pts, int count) {
    b2PolygonShape shape;
    // A local shape is enough, because CreateFixture clones it.
    shape.Set(pts, count);
    def.shape = &shape;
    out.push_back(body.CreateFixture(&def));
  };
  // With Box2D's default limit of 8 vertices a convex octagon stays one fixture, while a convex
  // nine-sided outline is cut into up to seven triangles.
  if (clean.size() <= static_cast<std::size_t>(b2_maxPolygonVertices) && IsConvex(clean)) {
    add(clean.data(), static_cast<int>(clean.size()));
    return;
  }
  for (const auto& tri : Triangulate(clean)) {
    std::vector<b2Vec2> t(tri.begin(), tri.end());
    // Clipping can leave slivers even when the whole outline is large enough, so each triangle
    // passes the same area test.
    if (std::fabs(SignedArea(t)) < kMinPolygonArea) continue;
    add(tri.data(), 3);
  }
}

}  // namespace

// ---------------------------------------------------------------- bodies

void Physics2DWorld::AddBody(Rigidbody2D& rb) {
  Impl& m = *impl_;
  if (rb.registered_) return;
  // Tested before registering, so that a refused body leaves no trace in the lists.
  if (m.world.IsLocked()) {
    Log::Error("Rigidbody2D: a body cannot join the world during a physics step; ignored");
    return;
  }
  rb.registered_ = true;
  m.bodies.push_back(&rb);
  Transform& t = rb.transform();
  b2BodyDef def;
  switch (rb.bodyType_) {
    case RigidbodyType2D::Dynamic: def.type = b2_dynamicBody; break;
    case RigidbodyType2D::Kinematic: def.type = b2_kinematicBody; break;
    case RigidbodyType2D::Static: def.type = b2_staticBody; break;
  }
  glm::vec3 p = t.position();
  glm::quat q = t.rotation();
  def.position.Set(p.x, p.y);
  def.angle = ZAngle(q);
  // RemoveBody stores the last velocities in these fields, so a body that comes back resumes its
  // motion.
  def.linearVelocity = ToB2(rb.velocity_);
  def.angularVelocity = rb.angularVelocity_ * math::kDeg2Rad;
  def.linearDamping = rb.drag_;
  def.angularDamping = rb.angularDrag_;
  def.gravityScale = rb.gravityScale_;
  def.fixedRotation = rb.freezeRotation();
  def.enabled = rb.simulated_;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&rb);
  rb.body_ = m.world.CreateBody(&def);
  // Remembering the pose the body was built from keeps the next sync from treating it as moved.
  rb.syncedPosition_ = p;
  rb.syncedRotation_ = q;
  // Colliders of this object and of children without their own body now ride on this one.
  ++m.holdDepth;
  for (Collider2D* c : rb.gameObject().GetComponentsInChildren<Collider2D>()) {
    // Leaves out colliders that already ride here and those with a nearer body, such as a
    // grandchild below a child that has its own Rigidbody2D.
    if (!c->registered_ || c->attached_ == &rb || CarrierOf(*c) != &rb) continue;
    RebuildCollider(*c);
  }
  --m.holdDepth;
  // Rebuilding a collider applies the mass already; this call covers a body for which none was
  // rebuilt.
  ApplyMass(rb);
  // Joints waiting for this body can connect now. RebuildJoint returns without effect if the other
  // body is still absent.
  for (Joint2D* j : m.joints)
    if (!j->joint_) RebuildJoint(*j);
  m.Flush();
}

void Physics2DWorld::RemoveBody(Rigidbody2D& rb, bool flush) {
  Impl& m = *impl_;
  if (!rb.registered_) return;
  rb.registered_ = false;
  EraseOne(m.bodies, &rb);
  rb.hasMovePosition_ = false;
  rb.hasMoveRotation_ = false;
  if (!rb.body_) return;
  if (m.world.IsLocked()) {
    Log::Error("Rigidbody2D: a body cannot leave the world during a physics step");
    return;
  }
  // Saved before the Box2D body is destroyed, so that AddBody can restore them.
  rb.velocity_ = ToGlm(rb.body_->GetLinearVelocity());
  rb.angularVelocity_ = rb.body_->GetAngularVelocity() * math::kRad2Deg;
  ++m.holdDepth;
  // Noted before attached_ is cleared, as afterwards nothing would tell which colliders rode on
  // this body.
  std::vector<Collider2D*> carried;
  for (Collider2D* c : m.colliders)
    if (c->attached_ == &rb) carried.push_back(c);
  for (Collider2D* c : carried) {
    // Destroying a touching fixture makes Box2D call EndContact, which queues the Exit events; the
    // hold keeps them from running yet.
    for (b2Fixture* f : c->fixtures_) rb.body_->DestroyFixture(f);
    c->fixtures_.clear();
    c->attached_ = nullptr;
  }
  m.world.DestroyBody(rb.body_);  // joints on it say goodbye
  rb.body_ = nullptr;
  // Colliders that stay in the world fall back to a parent's body or a static one. Not from a
  // destructor: the object is going.
  if (flush) {
    for (Collider2D* c : carried)
      if (c->registered_ && c->gameObject().activeInHierarchy()) RebuildCollider(*c);
  }
  --m.holdDepth;
  // Without flush the queued exits stay in the queue until a later Flush delivers them.
  if (flush) m.Flush();
}

// Box2D works out mass from fixture density; this replaces it with mass_ while keeping the centre
// of mass the shapes give. It must run after fixtures are added or removed, because Box2D then
// computes its own values again.
void Physics2DWorld::ApplyMass(Rigidbody2D& rb) {
  b2Body* body = rb.body_;
  if (!body || body->GetType() != b2_dynamicBody) return;
  body->ResetMassData();
  b2MassData md;
  body->GetMassData(&md);
  b2MassData out;
  out.mass = rb.mass_;
  out.center = md.center;
  // Keep the shape's inertia distribution, scaled to the chosen mass.
  float centred = md.I - md.mass * b2Dot(md.center, md.center);
  // Box2D reports inertia about the body origin, so the offset of the centre is taken out before
  // scaling and added back with the new mass. Shape mass 2, centre (1, 0), inertia 5 and mass_ 4:
  // 3 about the centre, scaled by 2 to 6, plus 4 makes 10.
  float scale = md.mass > 0 ? rb.mass_ / md.mass : 0.0f;
  out.I = std::max(0.0f, centred * scale) + rb.mass_ * b2Dot(md.center, md.center);
  // Without shape inertia, as with no fixtures or a fixed rotation, there is nothing to scale, and
  // 0 makes Box2D ignore torque.
  if (centred <= 0) out.I = 0;
  body->SetMassData(&out);
}

void Physics2DWorld::SyncBodyFromTransform(Rigidbody2D& rb) {
  if (!rb.body_) return;
  Transform& t = rb.transform();
  glm::vec3 p = t.position();
  glm::quat q = t.rotation();
  // An exact match with the last synced pose means that no other code moved the Transform, so the
  // body keeps its own state and may stay asleep.
  if (p == rb.syncedPosition_ && q == rb.syncedRotation_) return;
  // A body that has turned to 725 degrees and a Transform at 10 give 730: a move of 5 degrees, not
  // two turns back.
  float angle = NearestTurn(ZAngle(q), rb.body_->GetAngle());
  rb.body_->SetTransform(b2Vec2(p.x, p.y), angle);
  rb.body_->SetAwake(true);
  rb.syncedPosition_ = p;
  rb.syncedRotation_ = q;
}

void Physics2DWorld::WriteTransform(Rigidbody2D& rb) {
  if (!rb.body_) return;
  Transform& t = rb.transform();
  b2Vec2 p = rb.body_->GetPosition();
  // Box2D has no depth, so the Transform's z is carried over.
  float z = t.position().z;
  t.SetPositionAndRotation(glm::vec3(p.x, p.y, z), glm::angleAxis(rb.body_->GetAngle(), glm::vec3(0, 0, 1)));
  // Read back from the Transform instead of copied from the body, so that rounding on the way
  // cannot make the next exact comparison see a move.
  rb.syncedPosition_ = t.position();
  rb.syncedRotation_ = t.rotation();
}

// ---------------------------------------------------------------- colliders

void Physics2DWorld::AddCollider(Collider2D& c) {
  Impl& m = *impl_;
  if (c.registered_) return;
  // Tested before registering, so a refused collider can be added later.
  if (m.world.IsLocked()) {
    Log::Error("Collider2D: a collider cannot join the world during a physics step; ignored");
    return;
  }
  c.registered_ = true;
  m.colliders.push_back(&c);
  RebuildCollider(c);
}

void Physics2DWorld::RemoveCollider(Collider2D& c, bool flush) {
  Impl& m = *impl_;
  if (!c.registered_) return;
  c.registered_ = false;
  EraseOne(m.colliders, &c);
  // Fixtures sit either on the collider's private static body or on the Rigidbody2D it rides on;
  // at most one of ownBody_ and attached_ is set.
  b2Body* body = c.ownBody_ ? c.ownBody_ : (c.attached_ ? c.attached_->body_ : nullptr);
  if (body)
    for (b2Fixture* f : c.fixtures_) body->DestroyFixture(f);  // touching contacts end here
  c.fixtures_.clear();
  if (c.ownBody_) m.world.DestroyBody(c.ownBody_);
  c.ownBody_ = nullptr;
  Rigidbody2D* rb = std::exchange(c.attached_, nullptr);
  // Losing fixtures made Box2D recompute the mass from the remaining shapes, so the chosen mass
  // has to be set again.
  if (rb) ApplyMass(*rb);
  if (flush) m.Flush();
}

void Physics2DWorld::RebuildCollider(Collider2D& c) {
  Impl& m = *impl_;
  if (!c.registered_) return;
  if (m.world.IsLocked()) {
    Log::Error("Collider2D: shapes cannot change during a physics step; ignored");
    return;
  }
  // Held so that handlers meet the finished collider. Rebuilding one that is touching queues an
  // Exit, and a new Enter follows in a later step if the shapes still meet.
  ++m.holdDepth;
  // Take down what exists, then build on the current carrier.
  b2Body* old = c.ownBody_ ? c.ownBody_ : (c.attached_ ? c.attached_->body_ : nullptr);
  if (old)
    for (b2Fixture* f : c.fixtures_) old->DestroyFixture(f);
  c.fixtures_.clear();
  if (c.ownBody_) m.world.DestroyBody(c.ownBody_);
  c.ownBody_ = nullptr;
  Rigidbody2D* previous = std::exchange(c.attached_, nullptr);
  if (previous) ApplyMass(*previous);

  Rigidbody2D* rb = CarrierOf(c);
  const Transform& ct = c.transform();
  b2Body* body = nullptr;
  if (rb) {
    // toBody converts through the body's current pose; a body lagging behind its Transform would
    // get its shapes in the wrong place.
    SyncBodyFromTransform(*rb);
    body = rb->body_;
  } else {
    b2BodyDef def;
    glm::vec3 p = ct.position();
    def.position.Set(p.x, p.y);
    def.angle = ZAngle(ct.rotation());
    body = m.world.CreateBody(&def);
  }
  std::vector<ColliderShape2D> shapes;
  c.GetShapes(shapes);
  const glm::vec3 scale = ct.lossyScale();
  // A circle cannot become an ellipse, so the larger axis counts: scale (2, -3) turns radius 0.5
  // into 1.5.
  const float radiusScale = std::max(std::fabs(scale.x), std::fabs(scale.y));
  // Going through world space bakes the collider's offset, rotation and scale relative to its body
  // into the shape, which is why a changed scale needs a rebuild.
  auto toBody = [&](glm::vec2 p) {
    glm::vec3 w = ct.TransformPoint(glm::vec3(p, 0.0f));
    return body->GetLocalPoint(b2Vec2(w.x, w.y));
  };
  b2FixtureDef def;
  def.density = 1.0f;  // the body's mass is set explicitly afterwards
  def.friction = std::max(0.0f, c.material_.friction);
  def.restitution = std::max(0.0f, c.material_.bounciness);
  def.isSensor = c.isTrigger_;
  // ColliderOf reads this pointer to get from a fixture back to its collider.
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
  for (const ColliderShape2D& s : shapes) {
    switch (s.kind) {
      case ColliderShape2D::Kind::Circle: {
        float r = s.radius * radiusScale;
        // A missing centre or a zero, negative, NaN or infinite radius adds no fixture.
        if (s.points.empty() || !(r > 0) || !std::isfinite(r)) break;
        b2CircleShape circle;
        circle.m_p = toBody(s.points[0]);
        circle.m_radius = r;
        def.shape = &circle;
        c.fixtures_.push_back(body->CreateFixture(&def));
        break;
      }
      case ColliderShape2D::Kind::Polygon: {
        std::vector<b2Vec2> pts;
        for (glm::vec2 p : s.points)
          if (Finite(p)) pts.push_back(toBody(p));
        AddPolygon(*body, def, std::move(pts), c.fixtures_);
        break;
      }
      case ColliderShape2D::Kind::Edge: {
        // Each segment becomes its own fixture, so four points give up to three; the bound i + 1
        // also copes with an empty list.
        for (std::size_t i = 0; i + 1 < s.points.size(); ++i) {
          if (!Finite(s.points[i]) || !Finite(s.points[i + 1])) continue;
          b2Vec2 v1 = toBody(s.points[i]);
          b2Vec2 v2 = toBody(s.points[i + 1]);
          if (b2Distance(v1, v2) < b2_linearSlop) continue;
          b2EdgeShape edge;
          edge.SetTwoSided(v1, v2);
          def.shape = &edge;
          c.fixtures_.push_back(body->CreateFixture(&def));
        }
        break;
      }
    }
  }
  // Step compares these with the current values to decide between a rebuild and a refilter.
  c.builtScale_ = scale;
  c.builtLayer_ = c.gameObject().layer();
  if (rb) {
    c.attached_ = rb;
    ApplyMass(*rb);
  } else if (c.fixtures_.empty()) {
    m.world.DestroyBody(body);  // nothing to collide: no empty static body
  } else {
    c.ownBody_ = body;
  }
  --m.holdDepth;
  m.Flush();
}

bool Physics2DWorld::IsTouching(const Collider2D& a, const Collider2D& b) const {
  std::uint64_t ka = KeyOf(a);
  std::uint64_t kb = KeyOf(b);
  // Must use the same lower-key-first order as Order, or the lookup would miss the pair.
  auto it = impl_->pairs.find(ka < kb ? PairKey{ka, kb} : PairKey{kb, ka});
  return it != impl_->pairs.end() && it->second.count > 0;
}

// ---------------------------------------------------------------- joints

void Physics2DWorld::AddJoint(Joint2D& j) {
  if (j.registered_) return;
  j.registered_ = true;
  impl_->joints.push_back(&j);
  // If a body is not in the world yet, the joint stays registered without a Box2D joint and is
  // tried again later.
  RebuildJoint(j);
}

void Physics2DWorld::RemoveJoint(Joint2D& j) {
  if (!j.registered_) return;
  j.registered_ = false;
  EraseOne(impl_->joints, &j);
  if (j.joint_ && !impl_->world.IsLocked()) impl_->world.DestroyJoint(j.joint_);
  j.joint_ = nullptr;
}

void Physics2DWorld::RebuildJoint(Joint2D& j) {
  Impl& m = *impl_;
  if (m.world.IsLocked()) return;
  if (j.joint_) m.world.DestroyJoint(j.joint_);
  // Box2D does not report joints destroyed by an explicit call, so the pointer is cleared by hand.
  j.joint_ = nullptr;
  if (!j.registered_) return;
  Rigidbody2D* self = j.GetComponent<Rigidbody2D>();
  // Leaves joint_ null, which marks the joint as waiting; AddBody and Step retry such joints.
  if (!self || !self->body_) return;
  Rigidbody2D* connected = j.connected_.Get();
  b2Body* other = m.ground;
  if (j.hasConnectedBody_) {
    // A chosen body that is gone or out of the world leaves the joint unconnected; it must not
    // fall back to the ground body.
    if (!connected || !connected->body_) return;
    if (connected == self) return;
    other = connected->body_;
    SyncBodyFromTransform(*connected);
  }
  // Both bodies have to match their Transforms before the anchors are read from their poses.
  SyncBodyFromTransform(*self);
  const bool first = !j.configured_;
  glm::vec2 worldSelf = ToGlm(self->body_->GetWorldPoint(ToB2(j.anchor_)));
  // With this body at (5, 0), anchor (1, 0) and the other body at (2, 0), all unrotated, the
  // connected anchor becomes (4, 0); without a connected body it is the world point (6, 0).
  if (first && j.autoConfigureConnectedAnchor_)
    j.connectedAnchor_ = j.hasConnectedBody_ ? ToGlm(other->GetLocalPoint(ToB2(worldSelf))) : worldSelf;
  glm::vec2 worldOther =
      j.hasConnectedBody_ ? ToGlm(other->GetWorldPoint(ToB2(j.connectedAnchor_))) : j.connectedAnchor_;
  b2Joint* joint = j.CreateJoint(m.world, *other, *self->body_, worldOther, worldSelf, first);
  // Later rebuilds reuse the measured values until RemeasureAndRebuild clears this flag.
  j.configured_ = true;
  if (!joint) return;
  // Lets SayGoodbye find the component when Box2D destroys the joint with a body.
  joint->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(&j);
  j.joint_ = joint;
}

// ---------------------------------------------------------------- stepping

void Physics2DWorld::SyncTransforms() {
  Impl& m = *impl_;
  if (m.world.IsLocked()) return;
  for (Collider2D* c : m.colliders) {
    // Colliders riding on a Rigidbody2D move with its body; only those with a private static body
    // follow their own Transform here.
    if (!c->ownBody_) continue;
    const Transform& t = c->transform();
    glm::vec3 p = t.position();
    float angle = ZAngle(t.rotation());
    b2Vec2 bp = c->ownBody_->GetPosition();
    if (bp.x != p.x || bp.y != p.y || c->ownBody_->GetAngle() != angle)
      c->ownBody_->SetTransform(b2Vec2(p.x, p.y), angle);
  }
  for (Rigidbody2D* rb : m.bodies) SyncBodyFromTransform(*rb);
}

void Physics2DWorld::Step(float seconds) {
  Impl& m = *impl_;
  // Handlers run with flushDepth raised, so a step started from a callback ends here and cannot
  // re-enter the world.
  if (m.holdDepth > 0 || m.flushDepth > 0 || m.world.IsLocked()) {
    Log::Warning("Physics2D::Step: called from inside a physics step or callback; ignored");
    return;
  }
  // The negated comparison also catches NaN; zero and negative times do nothing.
  if (!(seconds > 0) || !std::isfinite(seconds)) return;
  ++m.holdDepth;
  // Before: follow Transforms moved by game code, layer and scale changes, waiting joints, moves.
  SyncTransforms();
  std::vector<Collider2D*> rebuild;
  for (Collider2D* c : m.colliders) {
    // Scale is part of the built shapes and needs new fixtures, while a changed layer needs only a
    // fresh look at the collision filter.
    if (c->transform().lossyScale() != c->builtScale_) {
      rebuild.push_back(c);
    } else if (c->gameObject().layer() != c->builtLayer_) {
      c->builtLayer_ = c->gameObject().layer();
      for (b2Fixture* f : c->fixtures_) f->Refilter();
    }
  }
  for (Collider2D* c : rebuild) RebuildCollider(*c);
  // Picks up joints whose bodies have both come back since the last step.
  for (Joint2D* j : m.joints)
    if (!j->joint_) RebuildJoint(*j);
  for (Rigidbody2D* rb : m.bodies) {
    b2Body* body = rb->body_;
    if (!body) continue;
    if (rb->hasMovePosition_) {
      rb->velocityBeforeMove_ = ToGlm(body->GetLinearVelocity());
      // The speed that reaches the target in one step: from x = 1 to x = 3 in 0.02 s is 100
      // units/s. Moving by velocity lets the body meet others on its way, unlike a teleport.
      body->SetLinearVelocity(ToB2((rb->movePosition_ - ToGlm(body->GetPosition())) / seconds));
    }
    if (rb->hasMoveRotation_) {
      rb->angularVelocityBeforeMove_ = body->GetAngularVelocity();
      // Takes the short way round: from 350 degrees to a target of 10 it aims at 370 and turns by
      // 20.
      float target = NearestTurn(rb->moveRotation_ * math::kDeg2Rad, body->GetAngle());
      body->SetAngularVelocity((target - body->GetAngle()) / seconds);
    }
    // Taken before the world advances, as the place a frozen axis is put back to afterwards.
    rb->positionBeforeStep_ = ToGlm(body->GetPosition());
    b2Vec2 v = body->GetLinearVelocity();
    if (HasConstraint(rb->constraints_, RigidbodyConstraints2D::FreezePositionX)) v.x = 0;
    if (HasConstraint(rb->constraints_, RigidbodyConstraints2D::FreezePositionY)) v.y = 0;
    body->SetLinearVelocity(v);
  }

  m.world.Step(seconds, kVelocityIterations, kPositionIterations);

  // After: land moves exactly, pin frozen axes, write poses back.
  for (Rigidbody2D* rb : m.bodies) {
    b2Body* body = rb->body_;
    if (!body) continue;
    bool moved = false;
    if (rb->hasMovePosition_) {
      // Contacts, damping or Box2D's speed limit can leave the body off its target, so it is
      // placed there exactly.
      body->SetTransform(ToB2(rb->movePosition_), body->GetAngle());
      // The speed was only a means to get there; without restoring the old one the body would fly
      // on.
      body->SetLinearVelocity(ToB2(rb->velocityBeforeMove_));
      rb->hasMovePosition_ = false;
      moved = true;
    }
    if (rb->hasMoveRotation_) {
      float target = NearestTurn(rb->moveRotation_ * math::kDeg2Rad, body->GetAngle());
      body->SetTransform(body->GetPosition(), target);
      body->SetAngularVelocity(rb->angularVelocityBeforeMove_);
      rb->hasMoveRotation_ = false;
      moved = true;
    }
    const bool freezeX = HasConstraint(rb->constraints_, RigidbodyConstraints2D::FreezePositionX);
    const bool freezeY = HasConstraint(rb->constraints_, RigidbodyConstraints2D::FreezePositionY);
    if (freezeX || freezeY) {
      b2Vec2 p = body->GetPosition();
      b2Vec2 v = body->GetLinearVelocity();
      // Zeroing the velocity beforehand is not enough, since gravity, forces and contacts act
      // during the step.
      if (freezeX) p.x = rb->positionBeforeStep_.x, v.x = 0;
      if (freezeY) p.y = rb->positionBeforeStep_.y, v.y = 0;
      body->SetTransform(p, body->GetAngle());
      body->SetLinearVelocity(v);
      moved = true;
    }
    // A sleeping body has not moved and a static one follows its Transform, so writing either back
    // would be needless.
    if (body->GetType() != b2_staticBody && (body->IsAwake() || moved)) WriteTransform(*rb);
  }
  // Must come before stepIndex rises, or pairs that just entered would also get a Stay.
  m.QueueStays();
  ++m.stepIndex;
  // Released before flushing, because Flush returns at once while a hold is active.
  --m.holdDepth;
  m.Flush();
}

void Physics2DWorld::ResetSettings() {
  Impl& m = *impl_;
  m.world.SetGravity(ToB2(kDefaultGravity));
  m.ignored.fill(0);
  m.RefilterAll();
  queriesHitTriggers = true;
  queriesStartInColliders = true;
  // During delivery the outermost Flush is still walking the queue and clears it itself at the
  // end.
  if (m.flushDepth == 0) {
    m.events.clear();
    m.nextEvent = 0;
  }
}

// ---------------------------------------------------------------- settings

glm::vec2 Physics2DWorld::gravity() const { return ToGlm(impl_->world.GetGravity()); }

void Physics2DWorld::SetGravity(glm::vec2 gravity) {
  if (!Finite(gravity)) {
    Log::Warning("Physics2D::SetGravity: gravity must be finite; ignored");
    return;
  }
  impl_->world.SetGravity(ToB2(gravity));
  // Sleeping bodies do not react to gravity, so they are woken to feel the new value.
  for (b2Body* b = impl_->world.GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

void Physics2DWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    Log::Warning("Physics2D::IgnoreLayerCollision: layers must be 0..31 (got " + std::to_string(a) + ", " +
                 std::to_string(b) + "); ignored");
    return;
  }
  auto& m = *impl_;
  auto set = [&](int x, int y) {
    // The table is kept symmetric: ignoring 2 and 5 sets bit 5 in row 2 and bit 2 in row 5, so
    // LayersCollide gives the same answer in either order.
    std::uint32_t bit = 1u << y;
    auto& row = m.ignored[static_cast<std::size_t>(x)];
    row = ignore ? (row | bit) : (row & ~bit);
  };
  set(a, b);
  set(b, a);
  m.RefilterAll();
}

bool Physics2DWorld::GetIgnoreLayerCollision(int a, int b) const { return !impl_->LayersCollide(a, b); }

bool Physics2DWorld::LayersCollide(int a, int b) const { return impl_->LayersCollide(a, b); }

// ---------------------------------------------------------------- queries

namespace {

struct RayCollector : public b2RayCastCallback {
  int mask = -1;
  bool hitTriggers = true;
  bool all = false;
  struct Hit {
    Collider2D* collider;
    b2Vec2 point;
    b2Vec2 normal;
    float fraction;
  };
  std::vector<Hit> hits;

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider2D* c = ColliderOf(fixture);
    // Returning -1 tells Box2D to skip this fixture and carry on with the ray unchanged.
    if (!c || (!hitTriggers && c->isTrigger()) || !LayerInMask(c->gameObject().layer(), mask)) return -1.0f;
    if (all) {
      hits.push_back(Hit{c, point, normal, fraction});
      // Returning 1 leaves the ray at full length, so farther fixtures are reported too.
      return 1.0f;
    }
    // Box2D reports fixtures in no order of distance, so a nearer hit replaces the one kept.
    if (hits.empty() || fraction < hits[0].fraction) hits.assign(1, Hit{c, point, normal, fraction});
    return fraction;  // clip: only nearer fixtures are reported from now on
  }
};

struct PointCollector : public b2QueryCallback {
  b2Vec2 point;
  int mask = -1;
  bool hitTriggers = true;
  bool all = false;
  std::vector<Collider2D*> found;

  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D* c = ColliderOf(fixture);
    if (!c || (!hitTriggers && c->isTrigger()) || !LayerInMask(c->gameObject().layer(), mask)) return true;
    // Another fixture of this collider has matched already; each collider is listed once.
    if (std::find(found.begin(), found.end(), c) != found.end()) return true;
    // The query compares bounding boxes only, so the exact shape decides here. An edge encloses
    // nothing and contains no point.
    if (!fixture->TestPoint(point)) return true;
    found.push_back(c);
    // False ends the query, so a single-result search stops at its first match.
    return all;
  }
};

struct CircleCollector : public b2QueryCallback {
  b2CircleShape circle;
  b2Transform at;
  int mask = -1;
  bool hitTriggers = true;
  bool all = false;
  std::vector<Collider2D*> found;

  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D* c = ColliderOf(fixture);
    if (!c || (!hitTriggers && c->isTrigger()) || !LayerInMask(c->gameObject().layer(), mask)) return true;
    if (std::find(found.begin(), found.end(), c) != found.end()) return true;
    const b2Shape* shape = fixture->GetShape();
    for (int child = 0; child < shape->GetChildCount(); ++child) {
      // Bounding boxes may overlap where the shapes do not, such as near a circle's corner, hence
      // the exact test.
      if (b2TestOverlap(&circle, 0, shape, child, at, fixture->GetBody()->GetTransform())) {
        found.push_back(c);
        return all;
      }
    }
    return true;
  }
};

/// Farthest any fixture reaches from `origin`, plus a margin: a long ray never needs more.
float WorldReach(b2World& world, glm::vec2 origin) {
  float reach = 0;
  for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
        const b2AABB& box = f->GetAABB(child);
        // Distance to the farther side on each axis. From (0, 0) a box spanning (-1, -2) to (3, 4)
        // gives 3 and 4, so 5, and the margin makes it 6.
        float dx = std::max(std::fabs(box.lowerBound.x - origin.x), std::fabs(box.upperBound.x - origin.x));
        float dy = std::max(std::fabs(box.lowerBound.y - origin.y), std::fabs(box.upperBound.y - origin.y));
        reach = std::max(reach, std::sqrt(dx * dx + dy * dy));
      }
    }
  }
  return reach + 1.0f;
}

}  // namespace

std::vector<RaycastHit2D> Physics2DWorld::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, int layerMask,
                                                  bool all) {
  std::vector<RaycastHit2D> out;
  if (!Finite(origin) || !Finite(direction) || std::isnan(distance) || distance < 0) {
    Log::Warning("Physics2D::Raycast: origin and direction must be finite and the distance not negative; no hit");
    return out;
  }
  float length = glm::length(direction);
  // Too short to give a direction, and dividing by it could yield infinities or NaN.
  if (length < 1e-5f) return out;
  glm::vec2 dir = direction / length;
  SyncTransforms();
  float reach = distance;
  // An infinite distance would give an endpoint that is not finite; the clipped ray still passes
  // every fixture.
  if (reach > kLongRay) reach = std::min(reach, WorldReach(impl_->world, origin));
  // Fractions refer to the distance asked for, or to the clipped length when that is infinite.
  const float scale = std::isfinite(distance) ? distance : reach;

  if (queriesStartInColliders) {
    // The ray cast does not report shapes that enclose its origin, so they are found by a point
    // query under the same mask and trigger rules.
    for (Collider2D* c : OverlapPoint(origin, layerMask, all)) {
      RaycastHit2D hit;
      hit.point = origin;
      hit.normal = -dir;
      hit.collider = c;
      out.push_back(hit);
    }
    if (!all && !out.empty()) return out;
  }
  // Box2D asserts on a ray of zero length; with distance 0 only the colliders around the origin
  // count.
  if (reach <= 0) return out;
  RayCollector collector;
  collector.mask = layerMask;
  collector.hitTriggers = queriesHitTriggers;
  collector.all = all;
  glm::vec2 end = origin + dir * reach;
  impl_->world.RayCast(&collector, ToB2(origin), ToB2(end));
  std::sort(collector.hits.begin(), collector.hits.end(),
            [](const RayCollector::Hit& a, const RayCollector::Hit& b) { return a.fraction < b.fraction; });
  for (const auto& h : collector.hits) {
    // Hits are sorted, so the first entry of a collider is its nearest. This also drops colliders
    // already listed as enclosing the origin.
    bool seen =
        std::any_of(out.begin(), out.end(), [&](const RaycastHit2D& r) { return r.collider.Get() == h.collider; });
    if (seen) continue;  // nearest shape of that collider only
    RaycastHit2D hit;
    hit.point = ToGlm(h.point);
    hit.normal = ToGlm(h.normal);
    // Box2D's fraction belongs to the clipped ray. With 5000 asked for and a reach of 100, a
    // fraction of 0.5 means distance 50 and a reported fraction of 0.01.
    hit.distance = h.fraction * reach;
    hit.fraction = scale > 0 ? hit.distance / scale : 0.0f;
    hit.collider = h.collider;
    out.push_back(hit);
  }
  return out;
}

std::vector<Collider2D*> Physics2DWorld::OverlapPoint(glm::vec2 point, int layerMask, bool all) {
  if (!Finite(point)) {
    Log::Warning("Physics2D::OverlapPoint: the point must be finite; no hit");
    return {};
  }
  SyncTransforms();
  PointCollector collector;
  collector.point = ToB2(point);
  collector.mask = layerMask;
  collector.hitTriggers = queriesHitTriggers;
  collector.all = all;
  b2AABB box;
  // Box2D queries by box, so the point gets a tiny one; TestPoint in the collector makes the
  // decision.
  box.lowerBound = b2Vec2(point.x - 1e-4f, point.y - 1e-4f);
  box.upperBound = b2Vec2(point.x + 1e-4f, point.y + 1e-4f);
  impl_->world.QueryAABB(&collector, box);
  return collector.found;
}

std::vector<Collider2D*> Physics2DWorld::OverlapCircle(glm::vec2 centre, float radius, int layerMask, bool all) {
  if (!Finite(centre) || !std::isfinite(radius) || radius < 0) {
    Log::Warning("Physics2D::OverlapCircle: the centre must be finite and the radius not negative; no hit");
    return {};
  }
  // A circle without size is a point, so this asks which shapes contain it.
  if (radius == 0) return OverlapPoint(centre, layerMask, all);
  SyncTransforms();
  CircleCollector collector;
  collector.circle.m_radius = radius;
  // The circle shape keeps its centre at its own origin, and this transform moves it to the
  // queried place.
  collector.at.Set(ToB2(centre), 0.0f);
  collector.mask = layerMask;
  collector.hitTriggers = queriesHitTriggers;
  collector.all = all;
  b2AABB box;
  box.lowerBound = b2Vec2(centre.x - radius, centre.y - radius);
  box.upperBound = b2Vec2(centre.x + radius, centre.y + radius);
  impl_->world.QueryAABB(&collector, box);
  return collector.found;
}

// The ground body made by Impl is always there and is left out of the count.
int Physics2DWorld::BodyCount() const { return impl_->world.GetBodyCount() - 1; }
int Physics2DWorld::JointCount() const { return impl_->world.GetJointCount(); }

}  // namespace engine
