// Primitive meshes: bounds, normals, uvs, winding as a camera sees it, sharing by name.
#include "engine/render/MeshFactory.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

#include "tests/engine/render/RenderTestFixture.h"

namespace engine::testing {
namespace {

// Checks the built-in primitive meshes first as plain data, then as a camera projects them, then
// how they are looked up. Each PrimitiveCase row gives a name, the expected bounds and whether the
// surface encloses a volume, and IsWellFormed runs once per row. Winding is tested in object space
// by a cross product and again for the quad on screen by signed area, so the two views of the same
// rule must agree.
struct PrimitiveCase {
  const char* name;
  glm::vec3 min, max;
  bool closed;
};

class RenderMeshFactoryTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(RenderMeshFactoryTest, IsWellFormed) {
  const PrimitiveCase& c = GetParam();
  std::shared_ptr<const Mesh> mesh = MeshFactory::Shared(c.name);
  ASSERT_NE(mesh, nullptr);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(mesh->BoundsMin()[i], c.min[i], 1e-5f) << "bounds min axis " << i;
    EXPECT_NEAR(mesh->BoundsMax()[i], c.max[i], 1e-5f) << "bounds max axis " << i;
  }
  // Sizes are asserted, not just expected, because the triangle loop reads normals with position
  // indices.
  ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
  ASSERT_EQ(mesh->uvs.size(), mesh->positions.size());
  ASSERT_FALSE(mesh->indices.empty());
  // The loop below reads three indices at a time and would run past the end on a remainder.
  ASSERT_EQ(mesh->indices.size() % 3, 0u);
  for (const auto& n : mesh->normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-5f) << "normals must be unit length";
  for (const auto& uv : mesh->uvs) {
    EXPECT_GE(uv.x, 0.0f);
    EXPECT_LE(uv.x, 1.0f);
    EXPECT_GE(uv.y, 0.0f);
    EXPECT_LE(uv.y, 1.0f);
  }
  const glm::vec3 centre = (c.min + c.max) * 0.5f;
  for (std::size_t t = 0; t < mesh->indices.size(); t += 3) {
    const auto a = mesh->indices[t], b = mesh->indices[t + 1], d = mesh->indices[t + 2];
    // Has to come before the vertices are read; a failed assert ends the test instead of indexing
    // out of range.
    ASSERT_LT(std::max({a, b, d}), mesh->positions.size()) << "index out of range";
    const glm::vec3 pa = mesh->positions[a], pb = mesh->positions[b], pd = mesh->positions[d];
    // The sum is not normalised, as the checks below only use the sign of a dot product.
    const glm::vec3 normal = mesh->normals[a] + mesh->normals[b] + mesh->normals[d];
    // Counter-clockwise seen from outside in a left-handed space: the right-handed edge cross
    // product points inwards.
    EXPECT_LT(glm::dot(glm::cross(pb - pa, pd - pa), normal), 0.0f) << "triangle " << t / 3 << " winds the wrong way";
    // The plane and the quad are flat, so the vector from their centre to a triangle lies in the
    // surface and its dot product with the normal is 0, which would fail this check. On the cube's
    // top face it is positive, since both point up.
    if (c.closed) {
      EXPECT_GT(glm::dot((pa + pb + pd) / 3.0f - centre, normal), 0.0f) << "normals of a closed mesh point outwards";
    }
  }
}

// The last argument names each test after its primitive, so a failure shows the mesh and not a row
// number.
INSTANTIATE_TEST_SUITE_P(Primitives, RenderMeshFactoryTest,
                         ::testing::Values(PrimitiveCase{"Cube", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
                                           PrimitiveCase{"Cylinder", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true},
                                           PrimitiveCase{"Plane", {-5, 0, -5}, {5, 0, 5}, false},
                                           PrimitiveCase{"Quad", {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, false},
                                           PrimitiveCase{"Sphere", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class RenderMeshFactoryCameraTest : public RenderTest {};

TEST_F(RenderMeshFactoryCameraTest, QuadIsCounterClockwiseOnScreenForADefaultCamera) {
  // The backend culls clockwise triangles, so what a camera faces must come out counter-clockwise.
  Camera& cam = MakeOrthoCamera({0, 0, -10});
  // The helper makes an orthographic camera, so it is switched to perspective here.
  cam.SetOrthographic(false);
  auto quad = MeshFactory::Shared(PrimitiveType::Quad);
  for (std::size_t t = 0; t < quad->indices.size(); t += 3) {
    const glm::vec3 a = cam.WorldToScreenPoint(quad->positions[quad->indices[t]]);
    const glm::vec3 b = cam.WorldToScreenPoint(quad->positions[quad->indices[t + 1]]);
    const glm::vec3 c = cam.WorldToScreenPoint(quad->positions[quad->indices[t + 2]]);
    // Twice the triangle's area, positive when the corners run counter-clockwise with y up. For
    // (0,0), (1,0), (0,1) it is 1 * 1 - 0 * 0 = 1; swapping the last two gives -1.
    const float signedArea = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    EXPECT_GT(signedArea, 0.0f) << "triangle " << t / 3 << " is clockwise on screen";
  }
  // The quad's top edge samples the image's top row (v = 0).
  for (std::size_t i = 0; i < quad->positions.size(); ++i)
    EXPECT_FLOAT_EQ(quad->uvs[i].y, quad->positions[i].y > 0 ? 0.0f : 1.0f);
}

TEST(RenderMeshFactoryShared, SameInstanceByNameAndUnknownNamesLogOnce) {
  EXPECT_EQ(MeshFactory::Shared("Cube"), MeshFactory::Shared(PrimitiveType::Cube));
  // "Box" is an alias that must give the very same instance, as shared pointers compare by
  // address.
  EXPECT_EQ(MeshFactory::Shared("Box"), MeshFactory::Shared("Cube"));
  // Six faces with four corners each: corners are not shared between faces, so each face keeps its
  // own normals.
  EXPECT_EQ(MeshFactory::Shared(PrimitiveType::Cube)->positions.size(), 24u);
  EXPECT_NE(MeshFactory::CreateBox(), MeshFactory::CreateBox()) << "Create* makes fresh meshes";
  // Bad names are reported once per process: a fresh name each run keeps the test repeatable.
  static int run = 0;
  const std::string teapot = "Teapot" + std::to_string(++run);
  LogCapture capture;
  EXPECT_EQ(MeshFactory::Shared(teapot), nullptr);
  // The second lookup fails too but must stay silent, hence a count of 1 after two calls.
  EXPECT_EQ(MeshFactory::Shared(teapot), nullptr);
  EXPECT_EQ(capture.Count("no primitive mesh named '" + teapot + "'"), 1);
}

}  // namespace
}  // namespace engine::testing
