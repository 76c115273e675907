// One dirt cluster of a drill tile: intact, broken loose, or sucked up.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ICollisionHandler2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include "game/minigames/drill/DrillLayers.h"
#include "game/minigames/drill/TilesData.h"

namespace game {

class Tile;

/// Needs a Rigidbody2D (authored kinematic, gravity 0) and the two colliders on the same object.
/// States: intact (kinematic, coal look, outline collider, object layer) → broken (dynamic,
/// gravity 1, tinted, piece collider; trigger layer 2.5 s later) → collected (no colliders).
class Cluster : public engine::Component, public engine::ICollisionHandler2D {
 public:
  /// Seconds after breaking before a piece moves to the trigger layer.
  static constexpr float kTriggerLayerDelay = 2.5f;

  /// The cluster's body.
  engine::Handle<engine::Rigidbody2D> rigidbody2D;
  /// Colours a broken piece takes at random.
  std::vector<engine::Color> breakedColors;
  /// Read by nothing.
  engine::Color breakedColor = engine::Color::White();
  /// Look of an intact cluster.
  std::shared_ptr<engine::Material> coalMaterial;
  /// Look of a broken piece (tinted by its colour).
  std::shared_ptr<engine::Material> defaultMaterial;
  /// The intact cluster's outline.
  engine::Handle<engine::Collider2D> polygonCollider;
  /// The broken piece's collider.
  engine::Handle<engine::Collider2D> breakedCollider;
  /// Sprite of a broken piece, drawn at its own size so the piece looks as big as its collider;
  /// none keeps the intact sprite.
  std::shared_ptr<const engine::Sprite> breakedSprite;
  /// Layer masks of one bit each.
  int objectLayerMask = kDrillObjectLayerMask;
  int triggerLayerMask = kDrillTriggerLayerMask;

  bool isCollected = false;
  bool isBreaked = false;
  engine::Handle<Tile> parentTile;
  /// Position in the tile's cluster list and in the row's debris states.
  int index = 0;
  /// Parent and local pose when the tile was made.
  engine::Handle<engine::Transform> parentTransform;
  glm::vec3 initialPos{0};
  glm::vec3 initialRot{0};
  glm::vec3 initialScale{1};

  /// The body, or null.
  engine::Rigidbody2D* Rigidbody2D() const { return rigidbody2D.Get(); }

  /// Shows the cluster in the state of `debrisState`.
  void Init(Tile& parentTile, const DebrisState& debrisState, int index);
  /// Applies isBreaked / isCollected to the look, layer and body.
  void SetDebris();
  /// True while not broken.
  bool CanBreak() const { return !isBreaked; }
  /// Breaks an intact cluster loose (the excavator's contact; the point is not used).
  void Detach(glm::vec2 collisionPoint);
  /// Marks a broken piece collected and turns its colliders off (the vacuum hides it).
  void SuckIn();
  /// Broken look: piece collider, default material, a random colour of `breakedColors`.
  void ApplyColor();
  /// Intact look and pose as made.
  void SetDefaultState();
  /// Physics layer for the state: trigger layer when broken, object layer otherwise.
  void ApplyLayer(bool isBreaked);
  /// Layer index of a one-bit mask (log2, halves to even); 0 for a mask without bits.
  static int GetLayerNameFromMask(int mask);

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

 protected:
  void Awake() override;

 private:
  engine::Routine ApplyLayerLater();
  void SetColliders(bool intact);
  void SetBodyForState();
  void SetSprite(bool intact);
  bool remembered_ = false;  // not saved
  // The intact look as made, brought back when a restored row puts the cluster back.
  std::shared_ptr<const engine::Sprite> intactSprite_;
  engine::SpriteDrawMode intactDrawMode_ = engine::SpriteDrawMode::Simple;
  glm::vec2 intactSize_{0.0f};
};

}  // namespace game
