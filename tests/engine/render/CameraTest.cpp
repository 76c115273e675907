// Camera: screen/viewport/world conversions, rays, aspect, matrices and the main camera.
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/core/Math.h"

#include "tests/engine/render/RenderTestFixture.h"

namespace engine::testing {
namespace {

// Checks the camera's conversions between world, viewport and screen space against values worked
// out by hand, against their own inverses and against the matrices used for drawing. Vectors are
// compared axis by axis, with a label that tells which conversion was off. The expected numbers
// assume a screen of 720 by 1280, except where a test resizes it. Tests that cover both
// projections make a camera for each pass and destroy it at the end, so the passes do not see each
// other's.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what << ": x";
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what << ": y";
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what << ": z";
}

class RenderCameraTest : public RenderTest {};

TEST_F(RenderCameraTest, OrthographicMapsViewEdgesToScreenEdgesAndRoundTrips) {
  Camera& cam = MakeOrthoCamera({3, 2, -10}, 5.0f);
  // The size of 5 is half the view's height, so half the width is 5 × 720 / 1280 = 2.8125.
  const float halfWidth = 5.0f * 720.0f / 1280.0f;
  // The view centre and its top-right corner land on the screen centre and corner.
  ExpectNear(cam.WorldToScreenPoint({3, 2, 0}), {360, 640, 10}, 1e-3f, "centre");
  // The z of a screen point is the distance in front of the camera, here 4 - (-10) = 14.
  ExpectNear(cam.WorldToScreenPoint({3 + halfWidth, 7, 4}), {720, 1280, 14}, 1e-3f, "top right");
  ExpectNear(cam.WorldToViewportPoint({3 - halfWidth, -3, 0}), {0, 0, 10}, 1e-5f, "bottom left viewport");

  // Some points lie well outside the view, such as x = 10 where the edge is at 5.8125, so the
  // conversions must not clamp.
  const glm::vec3 points[] = {{0, 0, 0}, {3, 2, 1}, {-4.5f, 7.25f, 20}, {10, -10, 0.5f}, {3.1f, 2.2f, -9}};
  for (const glm::vec3& p : points) {
    SCOPED_TRACE(::testing::Message() << "point " << p.x << "," << p.y << "," << p.z);
    const glm::vec3 screen = cam.WorldToScreenPoint(p);
    ExpectNear(cam.ScreenToWorldPoint(screen), p, 1e-4f, "world -> screen -> world");
    ExpectNear(cam.ViewportToWorldPoint(cam.WorldToViewportPoint(p)), p, 1e-4f, "world -> viewport -> world");
  }
}

TEST_F(RenderCameraTest, PerspectiveRoundTripsWithARotatedCamera) {
  GameObject& go = GameObject::Create("Cam");
  go.transform().SetPosition({1, 5, -8});
  go.transform().SetRotation(math::Euler(25, -30, 0));
  Camera& cam = go.AddComponent<Camera>();
  cam.SetFieldOfView(50);
  const glm::vec3 points[] = {{0, 0, 0}, {2, 1, 3}, {-6, 4, 10}, {1, 5, 0}};
  for (const glm::vec3& p : points) {
    SCOPED_TRACE(::testing::Message() << "point " << p.x << "," << p.y << "," << p.z);
    const glm::vec3 screen = cam.WorldToScreenPoint(p);
    // The depth is what lets ScreenToWorldPoint undo the perspective divide, so the round trip
    // below depends on it.
    EXPECT_GT(screen.z, 0) << "point should be in front of the camera";
    ExpectNear(cam.ScreenToWorldPoint(screen), p, 1e-3f, "world -> screen -> world");
  }
  // The vertical field of view: a point at the top edge of the view at distance d.
  const float d = 7.0f;
  // Half of the 50 degrees lies above forward, so at distance 7 the top edge is 7 × tan 25°, about
  // 3.26, above the axis.
  const glm::vec3 top = go.transform().position() + go.transform().forward() * d +
                        go.transform().up() * (d * std::tan(25.0f * math::kDeg2Rad));
  EXPECT_NEAR(cam.WorldToViewportPoint(top).y, 1.0f, 1e-4f) << "fieldOfView should be the full vertical angle";
}

TEST_F(RenderCameraTest, ProjectionMatricesAgreeWithTheConversions) {
  // What a backend draws with (projection * view) must put points where the conversions say.
  for (bool ortho : {true, false}) {
    SCOPED_TRACE(ortho ? "orthographic" : "perspective");
    Camera& cam = MakeOrthoCamera({0.5f, -1, -12});
    cam.SetOrthographic(ortho);
    cam.transform().SetRotation(math::Euler(10, 15, 5));
    const glm::mat4 pv = cam.projectionMatrix() * cam.worldToCameraMatrix();
    for (const glm::vec3& p : {glm::vec3(0, 0, 0), glm::vec3(2, 3, 4), glm::vec3(-1, 0.5f, -2)}) {
      const glm::vec4 clip = pv * glm::vec4(p, 1);
      // The divide matters for the perspective pass, where w varies with depth; in the
      // orthographic pass w is 1.
      const glm::vec3 ndc = glm::vec3(clip) / clip.w;
      const glm::vec3 viewport = cam.WorldToViewportPoint(p);
      // Viewport coordinates run from 0 to 1 and device coordinates from -1 to 1: 0.75 becomes
      // 0.75 × 2 - 1 = 0.5.
      EXPECT_NEAR(ndc.x, viewport.x * 2 - 1, 1e-4f);
      EXPECT_NEAR(ndc.y, viewport.y * 2 - 1, 1e-4f);
    }
    // Near and far planes map to the ends of OpenGL's depth range.
    const glm::vec3 f = cam.transform().forward(), o = cam.transform().position();
    for (auto [distance, depth] : {std::pair{cam.nearClipPlane(), -1.0f}, std::pair{cam.farClipPlane(), 1.0f}}) {
      const glm::vec4 clip = pv * glm::vec4(o + f * distance, 1);
      EXPECT_NEAR(clip.z / clip.w, depth, 1e-3f) << "depth at distance " << distance;
    }
    // Destroyed at once, so the next pass does not start with two cameras.
    Object::DestroyImmediate(cam.gameObject());
  }
}

TEST_F(RenderCameraTest, RayThroughScreenCentreRunsAlongForward) {
  for (bool ortho : {true, false}) {
    SCOPED_TRACE(ortho ? "orthographic" : "perspective");
    Camera& cam = MakeOrthoCamera({2, 3, -5});
    cam.SetOrthographic(ortho);
    cam.transform().SetRotation(math::Euler(30, 45, 0));
    const glm::vec3 forward = cam.transform().forward();
    // Half of 720 by 1280, the one pixel whose ray follows forward in both projections.
    const Ray centre = cam.ScreenPointToRay({360, 640});
    ExpectNear(centre.direction, forward, 1e-5f, "direction");
    // Rays start on the near plane, not at the camera's position.
    ExpectNear(centre.origin, cam.transform().position() + forward * cam.nearClipPlane(), 1e-4f,
               "origin on the near plane");
    // A ray through any pixel passes through that pixel's world point at every distance.
    const Ray corner = cam.ScreenPointToRay({100, 1200});
    const glm::vec3 far = cam.ScreenToWorldPoint({100, 1200, 40});
    const glm::vec3 toFar = far - corner.origin;
    // The depth of 40 is measured along forward and not along the ray, so only the direction is
    // compared, after normalising.
    ExpectNear(glm::normalize(toFar), corner.direction, 1e-4f, "corner ray");
    Object::DestroyImmediate(cam.gameObject());
  }
}

TEST_F(RenderCameraTest, AspectAndPixelRectFollowTheScreenAndViewport) {
  Camera& cam = MakeOrthoCamera();
  EXPECT_FLOAT_EQ(cam.aspect(), 720.0f / 1280.0f);
  EXPECT_EQ(cam.pixelWidth(), 720);
  EXPECT_EQ(cam.pixelHeight(), 1280);
  Screen::SetSize(1920, 1080, 96);
  EXPECT_FLOAT_EQ(cam.aspect(), 16.0f / 9.0f) << "aspect should follow Screen::SetSize";
  // The rect is in fractions of the screen: x 0.5 × 1920 = 960, y 0.25 × 1080 = 270, width 960 and
  // height 0.5 × 1080 = 540.
  cam.SetRect({0.5f, 0.25f, 0.5f, 0.5f});
  EXPECT_EQ(cam.pixelRect(), glm::ivec4(960, 270, 960, 540));
  EXPECT_FLOAT_EQ(cam.aspect(), 960.0f / 540.0f);
  // Screen points are measured from the whole screen's bottom-left, not the viewport's.
  ExpectNear(cam.ScreenToViewportPoint({960, 270, 1}), {0, 0, 1}, 1e-6f, "viewport origin");
  cam.SetAspect(2.0f);
  EXPECT_FLOAT_EQ(cam.aspect(), 2.0f);
  // An aspect that was set stays until this call, which goes back to the one worked out from the
  // current rect.
  cam.ResetAspect();
  EXPECT_FLOAT_EQ(cam.aspect(), 960.0f / 540.0f);
}

TEST_F(RenderCameraTest, MainIsTheFirstEnabledLabelledCamera) {
  GameObject& other = GameObject::Create("Other");
  other.AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), nullptr) << "an unlabelled camera is not the main camera";
  Camera& first = MakeOrthoCamera();
  Camera& second = MakeOrthoCamera();
  EXPECT_EQ(Camera::main(), &first);
  first.SetEnabled(false);
  EXPECT_EQ(Camera::main(), &second) << "a disabled camera should be skipped";
  // The list holds enabled cameras whether labelled or not: here the unlabelled one and the
  // second, with the first disabled.
  EXPECT_EQ(Camera::allCameras().size(), 2u);
  // Leaves the unlabelled camera as the only enabled one, so there is no main camera although the
  // list still has one entry.
  Object::DestroyImmediate(second.gameObject());
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCameras().size(), 1u);
}

}  // namespace
}  // namespace engine::testing
