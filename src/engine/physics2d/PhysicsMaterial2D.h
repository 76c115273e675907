// Surface response of a 2D collider: how much it grips and how much it bounces.
#pragma once

namespace engine {

/// Friction is the Coulomb coefficient (0 = ice; two touching colliders combine as the square
/// root of the product). Bounciness is the restitution, 0 (dead stop) to 1 (keeps its speed);
/// two colliders combine to the larger one.
struct PhysicsMaterial2D {
  float friction = 0.4f;
  float bounciness = 0.0f;
};

}  // namespace engine
