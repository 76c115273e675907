// Particle systems: emission by rate and bursts, lifetime, looping, control calls, seeds, drawing.
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "tests/engine/render/RenderCommandTestUtil.h"
#include "tests/engine/render/RenderTestFixture.h"

namespace engine::testing {
namespace {

// Runs particle systems for a known time and checks counts, motion and the triangles drawn.
// MakeSystem returns a system on an inactive object, the test configures it, and Start activates
// the object so that play begins with those settings. Time then passes in engine frames through
// Frames and Seconds, or in one exact step through Advance. Tests that only need particles skip
// Start and call Emit directly, which works on an inactive object as well.
class RenderParticleTest : public RenderTest {
 protected:
  /// A system that emits nothing until configured, with a fixed seed and long-lived particles.
  ParticleSystem& MakeSystem(const std::string& name = "Sparks") {
    GameObject& go = GameObject::CreateInactive(name);
    ParticleSystem& ps = go.AddComponent<ParticleSystem>();
    ps.SetRandomSeed(7);
    ps.emission.rateOverTime = 0;
    // Outlives the time simulated in these tests, so unless a test shortens it the particle count
    // equals the number emitted.
    ps.main.startLifetime = 100.0f;
    return ps;
  }
  static void Start(ParticleSystem& ps) { ps.gameObject().SetActive(true); }
  /// Frames of 1/60 s covering `seconds`.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
};

TEST_F(RenderParticleTest, RateEmitsWholeParticlesOverTime) {
  struct Case {
    float rate;
    double seconds;
    int expected;
  };
  // Fractions are not rounded up: 10 a second for 0.55 s is 33 frames and 5.5 particles, so 5
  // exist.
  const Case cases[] = {{10, 1.0, 10}, {10, 0.55, 5}, {30, 2.0, 60}, {7.5f, 2.0, 15}, {0, 3.0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.rate << " a second for " << c.seconds << " s");
    ParticleSystem& ps = MakeSystem();
    ps.emission.rateOverTime = c.rate;
    Start(ps);
    Seconds(c.seconds);
    EXPECT_EQ(ps.particleCount(), c.expected);
    // Removed at once so that it doesn't go on emitting during the next row's frames.
    Object::DestroyImmediate(ps.gameObject());
  }
}

TEST_F(RenderParticleTest, BurstsFireAtTheirTimesAndRepeatEachCycle) {
  ParticleSystem& ps = MakeSystem();
  ps.main.duration = 1.0f;
  // Each burst lists time, count, cycles and interval. The second one emits 2 particles at 0.5,
  // 0.6 and 0.7 s, 6 in all.
  ps.emission.bursts = {{0.0f, 3, 1, 0.01f}, {0.5f, 2, 3, 0.1f}};
  Start(ps);
  Frames(1);
  EXPECT_EQ(ps.particleCount(), 3) << "a burst at 0 fires in the first frame";
  // Brings the total to 28 frames, about 0.47 s, just short of the second burst.
  Seconds(0.45);
  EXPECT_EQ(ps.particleCount(), 3);
  Seconds(0.3);  // past 0.5, 0.6 and 0.7
  EXPECT_EQ(ps.particleCount(), 9);
  // Now at about 1.27 s: the 1 s duration has wrapped, so the burst at 0 adds 3 more to the 9.
  Seconds(0.5);  // the second cycle's burst at 0
  EXPECT_EQ(ps.particleCount(), 12);
  ps.main.maxParticles = 13;
  // Another second would bring 6 particles and then 3, making 21 without the cap.
  Seconds(1.0);
  EXPECT_EQ(ps.particleCount(), 13) << "maxParticles caps emission";
}

TEST_F(RenderParticleTest, ParticlesDieAfterTheirLifetimeAndOneShotSystemsStop) {
  ParticleSystem& ps = MakeSystem();
  ps.main.looping = false;
  ps.main.duration = 0.2f;
  ps.main.startLifetime = 0.5f;
  ps.emission.bursts = {{0.0f, 5, 1, 0.01f}};
  Start(ps);
  // 0.4 s is past the 0.2 s duration but within the 0.5 s lifetime, which separates "emitting"
  // from "playing".
  Seconds(0.4);
  EXPECT_EQ(ps.particleCount(), 5);
  EXPECT_TRUE(ps.isPlaying()) << "still playing while particles live";
  EXPECT_FALSE(ps.isEmitting()) << "a one-shot cycle has ended";
  Seconds(0.2);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_TRUE(ps.isStopped());
  ps.Play();
  Frames(1);
  EXPECT_EQ(ps.particleCount(), 5) << "Play restarts the cycle";
}

TEST_F(RenderParticleTest, PauseStopClearAndEmit) {
  ParticleSystem& ps = MakeSystem();
  // Particles need some speed, or the checks on movement would prove nothing.
  ps.main.startSpeed = 1.0f;
  ps.emission.rateOverTime = 10;
  Start(ps);
  Seconds(0.5);
  ASSERT_EQ(ps.particleCount(), 5);
  const glm::vec3 before = ps.particles()[0].position;
  ps.Pause();
  EXPECT_TRUE(ps.isPaused());
  // At 10 a second this would add 10 particles if emission went on during the pause.
  Seconds(1.0);
  EXPECT_EQ(ps.particleCount(), 5);
  EXPECT_EQ(ps.particles()[0].position, before) << "nothing moves while paused";
  // Play lifts the pause and Stop ends emission before any frame runs, so the particles move again
  // but none are added.
  ps.Play();
  ps.Stop();
  EXPECT_FALSE(ps.isEmitting());
  Seconds(1.0);
  EXPECT_EQ(ps.particleCount(), 5) << "Stop ends emission but lets particles live";
  EXPECT_NE(ps.particles()[0].position, before);
  ps.Clear();
  EXPECT_EQ(ps.particleCount(), 0);
  ps.Stop(ParticleStopBehavior::StopEmittingAndClear);
  ps.Emit(4);
  EXPECT_EQ(ps.particleCount(), 4) << "Emit works on a stopped system";
  EXPECT_FALSE(ps.isPlaying());
  ps.gameObject().SetActive(false);
  EXPECT_EQ(ps.particleCount(), 0) << "deactivation clears";
}

TEST_F(RenderParticleTest, SameSeedSameParticles) {
  auto positions = [this](std::uint32_t seed) {
    ParticleSystem& ps = MakeSystem();
    ps.SetRandomSeed(seed);
    ps.shape.shapeType = ParticleShapeType::Sphere;
    ps.main.startSpeed = MinMaxFloat(1.0f, 4.0f);
    ps.Emit(20);
    std::vector<glm::vec3> out;
    // Adding position and velocity folds the random place, direction and speed into one value to
    // compare.
    for (const Particle& p : ps.particles()) out.push_back(p.position + p.velocity);
    Object::DestroyImmediate(ps.gameObject());
    return out;
  };
  // The comparison is exact, so equal seeds must lead to the same random draws in the same order.
  EXPECT_EQ(positions(42), positions(42));
  EXPECT_NE(positions(42), positions(43));
}

TEST_F(RenderParticleTest, ShapesPlaceAndAimParticles) {
  ParticleSystem& ps = MakeSystem();
  ps.main.startSpeed = 1.0f;
  ps.shape.shapeType = ParticleShapeType::Cone;
  ps.shape.angle = 30;
  ps.shape.radius = 2;
  ps.Emit(200);
  for (const Particle& p : ps.particles()) {
    EXPECT_LE(glm::length(p.position), 2.0f + 1e-5f);
    // With a start speed of 1 the velocity has unit length, so its z is the cosine of the angle to
    // the cone's axis: at least about 0.866 for 30 degrees.
    EXPECT_GE(p.velocity.z, std::cos(30.0f * 3.14159265f / 180.0f) - 1e-5f) << "within the cone's angle";
  }
  // Drops the cone's particles, which would otherwise fail the box checks.
  ps.Clear();
  ps.shape.shapeType = ParticleShapeType::Box;
  ps.shape.scale = {2, 4, 6};
  ps.Emit(200);
  for (const Particle& p : ps.particles()) {
    // The scale is the full size of the box, so a y scale of 4 reaches 2 either side of the
    // centre.
    EXPECT_LE(std::fabs(p.position.y), 2.0f);
    EXPECT_EQ(p.velocity, glm::vec3(0, 0, 1));
  }
}

TEST_F(RenderParticleTest, GravityAndWorldSpace) {
  ParticleSystem& ps = MakeSystem();
  ps.main.startSpeed = 0.0f;
  ps.main.gravityModifier = 1.0f;
  ps.main.simulationSpace = ParticleSimulationSpace::World;
  ps.shape.shapeType = ParticleShapeType::None;
  ps.transform().SetPosition({5, 0, 0});
  ps.Emit(1);
  // Moves the system after the birth; a particle that followed it would end at x = -5.
  ps.transform().SetPosition({-5, 0, 0});
  ps.Advance(1.0f);
  // Start speed is 0, so one second of gravity alone gives the velocity. Only x is compared for
  // position, because y falls.
  EXPECT_NEAR(ps.particles()[0].velocity.y, -9.81f, 1e-3f);
  EXPECT_NEAR(ps.particles()[0].position.x, 5.0f, 1e-6f) << "world-space particles stay where they were born";
}

TEST_F(RenderParticleTest, DrawsOneQuadPerParticleWithLifetimeColourAndSize) {
  MakeOrthoCamera();
  ParticleSystem& ps = MakeSystem();
  ps.main.startLifetime = 2.0f;
  ps.main.startSpeed = 0.0f;
  ps.main.startSize = 2.0f;
  ps.colorOverLifetime.enabled = true;
  ps.colorOverLifetime.color = Gradient({{Color::White(), 0}, {Color::Black(), 1}}, {});
  ps.sizeOverLifetime.enabled = true;
  ps.sizeOverLifetime.size = AnimationCurve::Linear(0, 1, 1, 0);
  Start(ps);
  ps.Emit(3);
  // One step to age 1 of 2, so both the gradient and the curve are read at 0.5.
  ps.Advance(1.0f);
  const RenderPass pass = RenderPipeline::BuildCameraPass(*Camera::main());
  const auto triangles = Triangles(pass);
  ASSERT_EQ(triangles.size(), 1u);
  // All three particles share one command: 3 * 4 corners, and 3 * 6 indices for two triangles
  // each.
  ASSERT_EQ(triangles[0]->vertices.size(), 12u);
  EXPECT_EQ(triangles[0]->indices.size(), 18u);
  EXPECT_NEAR(triangles[0]->vertices[0].color.r, 0.5f, 1e-4f) << "half way through life, half way along the gradient";
  // Vertices 0 and 1 are neighbours on the quad, so their distance is its side, not its diagonal.
  EXPECT_NEAR(glm::distance(triangles[0]->vertices[0].position, triangles[0]->vertices[1].position), 1.0f, 1e-4f)
      << "start size 2 times the curve's 0.5";
}

}  // namespace
}  // namespace engine::testing
