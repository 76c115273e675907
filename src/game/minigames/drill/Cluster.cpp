// Cluster states, breaking, collecting and the contacts of broken pieces.
#include "game/minigames/drill/Cluster.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"

#include "game/foundation/util/Utility.h"
#include "game/minigames/drill/Tile.h"

namespace game {

// Records the authored pose and look once, before the cluster can move or change sprite.
// SetDefaultState and SetSprite restore from these values, so recording again after a break would
// make the broken state the default.
void Cluster::Awake() {
  if (remembered_) return;
  remembered_ = true;
  parentTransform = transform().parent();
  initialPos = transform().localPosition();
  initialRot = transform().localEulerAngles();
  initialScale = transform().localScale();
  if (!rigidbody2D) rigidbody2D = GetComponent<engine::Rigidbody2D>();
  if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
    intactSprite_ = sprite->sprite();
    intactDrawMode_ = sprite->drawMode();
    intactSize_ = sprite->size();
  }
}

void Cluster::SetSprite(bool intact) {
  auto* sprite = GetComponent<engine::SpriteRenderer>();
  // Without a breakedSprite the sprite is never swapped, so there is nothing to restore either.
  // Before Awake the intact look is unknown, and restoring it would assign empty values.
  if (!sprite || !breakedSprite || !remembered_) return;
  if (intact) {
    sprite->SetSprite(intactSprite_);
    sprite->SetDrawMode(intactDrawMode_);
    sprite->SetSize(intactSize_);
  } else {
    sprite->SetSprite(breakedSprite);
    sprite->SetDrawMode(engine::SpriteDrawMode::Simple);
  }
}

void Cluster::Init(Tile& tile, const DebrisState& debrisState, int clusterIndex) {
  parentTile = &tile;
  index = clusterIndex;
  isBreaked = debrisState.isBreaked;
  isCollected = debrisState.isCollected;
  SetDebris();
}

// Rebuilds the whole state from the two flags, so a reused cluster carries nothing over from its
// previous row. Collected outranks broken: with both set, the object is simply hidden.
void Cluster::SetDebris() {
  // A piece that rested on another tile may have moved under it; bring it home first.
  if (engine::Transform* home = parentTransform.Get(); home && transform().parent() != home)
    transform().SetParent(home, true);
  gameObject().SetActive(true);
  // Cancels a layer change still waiting from an earlier break. Left running, it could move a
  // piece that was restored and then broken again to the trigger layer before its own 2.5 s are
  // up.
  StopAllRoutines();
  if (isCollected) {
    gameObject().SetActive(false);
    return;
  }
  if (isBreaked) {
    // A restored broken piece keeps its current pose and draws a new random colour.
    ApplyColor();
  } else {
    SetDefaultState();
  }
  // Here the trigger layer applies at once; only a fresh break through Detach waits.
  ApplyLayer(isBreaked);
  SetBodyForState();
}

void Cluster::SetBodyForState() {
  engine::Rigidbody2D* body = Rigidbody2D();
  if (!body) return;
  body->SetBodyType(isBreaked ? engine::RigidbodyType2D::Dynamic : engine::RigidbodyType2D::Kinematic);
  body->SetGravityScale(isBreaked ? 1.0f : 0.0f);
  // A reused body may still carry motion from its time as a loose piece.
  if (!isBreaked) {
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
  }
}

void Cluster::SetColliders(bool intact) {
  if (auto* c = polygonCollider.Get()) c->SetEnabled(intact);
  if (auto* c = breakedCollider.Get()) c->SetEnabled(!intact);
}

void Cluster::SetDefaultState() {
  transform().SetLocalPosition(initialPos);
  transform().SetLocalEulerAngles(initialRot);
  transform().SetLocalScale(initialScale);
  if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
    if (coalMaterial) sprite->SetSharedMaterial(coalMaterial);
    sprite->SetColor(engine::Color::White());
  }
  SetSprite(true);
  SetColliders(true);
}

void Cluster::ApplyColor() {
  auto* sprite = GetComponent<engine::SpriteRenderer>();
  if (!sprite) return;
  SetColliders(false);
  SetSprite(false);
  if (defaultMaterial) sprite->SetSharedMaterial(defaultMaterial);
  sprite->SetColor(Utility::GetRandomItemFromList(breakedColors));
}

// Example: the mask 1 << 13 is 8192, whose log2 is 13. The unsigned cast keeps bit 31 usable,
// since as a negative int it would have no logarithm. A mask with several bits gives one rounded
// value: 3 has log2 1.58 and returns 2.
int Cluster::GetLayerNameFromMask(int mask) {
  if (mask == 0) return 0;
  const double bits = static_cast<double>(static_cast<unsigned int>(mask));
  // nearbyint rounds halves to even in the default rounding mode.
  return static_cast<int>(std::nearbyint(std::log2(bits)));
}

void Cluster::ApplyLayer(bool broken) {
  gameObject().SetLayer(GetLayerNameFromMask(broken ? triggerLayerMask : objectLayerMask));
}

void Cluster::Detach(glm::vec2 /*collisionPoint*/) {
  engine::Rigidbody2D* body = Rigidbody2D();
  // Kinematic stands for intact here. The body turns dynamic below, so further contacts with the
  // same piece return at this line and the tile hears of the break once.
  if (isCollected || !body || !body->isKinematic()) return;
  isBreaked = true;
  body->SetBodyType(engine::RigidbodyType2D::Dynamic);
  body->SetGravityScale(1.0f);
  // The body refuses a mass of zero, so a piece keeps its authored light mass.
  StartRoutine(ApplyLayerLater());
  ApplyColor();
  // Told last, when the flag, body and look already show the broken state.
  if (Tile* tile = parentTile.Get()) tile->OnDirtBreak(index);
}

engine::Routine Cluster::ApplyLayerLater() {
  co_await engine::Seconds{kTriggerLayerDelay};
  // Reads the flag after the wait, so the layer matches the state at that time.
  ApplyLayer(isBreaked);
}

void Cluster::SuckIn() {
  if (isCollected) return;
  if (auto* c = polygonCollider.Get()) c->SetEnabled(false);
  if (auto* c = breakedCollider.Get()) c->SetEnabled(false);
  // Set before the tile is told, so a repeated call returns early and the piece is reported once.
  // The object itself stays active here.
  isCollected = true;
  if (Tile* tile = parentTile.Get()) tile->OnDirtCollected(index);
}

void Cluster::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::GameObject& other = collision.gameObject();
  if (other.CompareLabel(kBoundaryLabel)) {
    if (!isBreaked) return;
    // Stops sideways motion at the boundary but keeps the vertical speed, so a falling piece goes
    // on falling.
    if (engine::Rigidbody2D* body = Rigidbody2D()) body->SetVelocity({0.0f, body->velocity().y});
    return;
  }
  if (!isBreaked || !other.CompareLabel(kClusterLabel)) return;
  if (!other.GetComponent<Cluster>()) return;
  engine::Transform* otherParent = other.transform().parent();
  // The piece joins the tile it landed on and moves with it. parentTile and index stay as they
  // were, so collecting it is still reported to the tile it came from; SetDebris later returns it
  // to its own parent.
  if (otherParent && otherParent != transform().parent()) transform().SetParent(otherParent, true);
}

}  // namespace game
