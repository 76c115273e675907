// Shapes the scene builders make buildings, props and figures from: shared meshes, shared materials.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"

namespace engine {
class Material;
class Mesh;
class Transform;
}  // namespace engine

namespace game::scene_shapes {

using MaterialPtr = std::shared_ptr<engine::Material>;
// The names every building builder uses come with `using namespace scene_shapes`.
using engine::Color;
using engine::GameObject;
using engine::Transform;

/// Every building's front faces −z (the camera looks at the town from that side); its reach point
/// stands on the street this far in front of its centre.
inline constexpr float kReachPointZ = -4.5f;
/// Seconds the install burst stays up once a construction completes.
inline constexpr float kInstallBurstSeconds = 1.5f;

/// The colours every building site shares.
struct SiteColors {
  static constexpr Color kSiteGrey{0.58f, 0.58f, 0.60f};
  static constexpr Color kScaffold{0.98f, 0.55f, 0.12f};
  static constexpr Color kBurst{1.00f, 0.90f, 0.20f};
  static constexpr Color kPaving{0.86f, 0.82f, 0.74f};
};

/// One shared material per name and colour: every object painted alike draws with the same material.
MaterialPtr Paint(const std::string& name, engine::Color color);

/// An empty object at `position` (local), turned by `euler` degrees.
engine::GameObject& Node(engine::Transform& parent, std::string name, glm::vec3 position = {0, 0, 0},
                         glm::vec3 euler = {0, 0, 0});
/// `mesh` drawn with `material`, at `position`, scaled by `scale`, turned by `euler` degrees.
engine::GameObject& Solid(engine::Transform& parent, std::string name, std::shared_ptr<const engine::Mesh> mesh,
                          glm::vec3 position, glm::vec3 scale, const MaterialPtr& material,
                          glm::vec3 euler = {0, 0, 0});
/// A box of `size` units centred on `centre`.
engine::GameObject& Box(engine::Transform& parent, std::string name, glm::vec3 centre, glm::vec3 size,
                        const MaterialPtr& material, glm::vec3 euler = {0, 0, 0});
/// An upright cylinder of `radius` and `height` centred on `centre`.
engine::GameObject& Cylinder(engine::Transform& parent, std::string name, glm::vec3 centre, float radius, float height,
                             const MaterialPtr& material, glm::vec3 euler = {0, 0, 0});
/// An ellipsoid with diameters `size` centred on `centre`.
engine::GameObject& Ball(engine::Transform& parent, std::string name, glm::vec3 centre, glm::vec3 size,
                         const MaterialPtr& material);

/// A shared primitive as Solid places it under a parent: at `position`, scaled by `scale`, not turned.
struct ShapePart {
  std::shared_ptr<const engine::Mesh> mesh;
  glm::vec3 position{0.0f};
  glm::vec3 scale{1.0f};
};
/// The part Cylinder makes (the same centre, radius and height).
ShapePart CylinderPart(glm::vec3 centre, float radius, float height);
/// The part Ball makes (the same centre and diameters).
ShapePart BallPart(glm::vec3 centre, glm::vec3 size);
/// The parts baked into one mesh in their parent's space, in the order given. Drawn with one material
/// on an unmoved child of that parent it gives the pixels the parts give drawn one by one with that
/// material: each position is placed as its part's transform places it, and each normal is turned as
/// the renderer turns a scaled part's normals (left unnormalised, as the renderer leaves them: the
/// shader normalises per pixel). One object and one draw instead of one per part.
std::shared_ptr<const engine::Mesh> MergedMesh(std::string name, const std::vector<ShapePart>& parts);

}  // namespace game::scene_shapes
