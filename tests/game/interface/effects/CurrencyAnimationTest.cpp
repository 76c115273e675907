// Fly-to-counter effect: shares, icon counts, timing, listeners, targets, world starts and lifetime.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteGenerator.h"
#include "engine/time/Time.h"

#include "game/foundation/managers/CameraCache.h"
#include "game/foundation/managers/ObjectPool.h"
#include "game/interface/effects/VFXView.h"

#include "tests/game/interface/effects/EffectsTestFixture.h"

namespace game::testing {
namespace {

// ---- the split of an amount over its icons

struct SplitCase {
  // Becomes the suffix of the generated test name, so it must be unique in the table and use just
  // letters, digits or underscores.
  const char* name;
  int value;
  int count;
  // Expected values in launch order, one per icon. It must not be empty, because the test reads
  // its front.
  std::vector<int> shares;
};

// Plain gtest fixture without the engine: the split is arithmetic and needs no scene.
class EffectsSplit : public ::testing::TestWithParam<SplitCase> {};

// Each icon gets value / count in integer division and the last also takes what is left: 100 / 7
// is 14, six icons carry 84, and the seventh carries 16.
TEST_P(EffectsSplit, TheLastIconCarriesTheRemainder) {
  const SplitCase& c = GetParam();
  CurrencyAnimation effect;  // the split touches no object
  EXPECT_EQ(effect.AssignCurrencyToSpawnedObjects(c.value, c.count), c.shares);
  // The effect keeps the ordinary share, not the last icon's larger one: 1 for ten over seven, not
  // 4.
  EXPECT_EQ(effect.spawnedCurrencyObjectValue, c.shares.front());
}

INSTANTIATE_TEST_SUITE_P(Table, EffectsSplit,
                         ::testing::Values(SplitCase{"TenOverSeven", 10, 7, {1, 1, 1, 1, 1, 1, 4}},
                                           SplitCase{"HundredOverSeven", 100, 7, {14, 14, 14, 14, 14, 14, 16}},
                                           SplitCase{"ThreeOverThree", 3, 3, {1, 1, 1}},
                                           SplitCase{"ZeroOverOne", 0, 1, {0}},
                                           SplitCase{"NegativeOverOne", -5, 1, {-5}},
                                           // Truncation toward zero: -10 / 7 is -1, the rest -4 goes to the last.
                                           SplitCase{"NegativeTenOverSeven", -10, 7, {-1, -1, -1, -1, -1, -1, -4}}),
                         [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

// ---- whole flights

using EffectsFly = EffectsTest;

TEST_F(EffectsFly, TenFliesSevenIconsAndTheFourIsMarkedLast) {
  CurrencyAnimation& effect = MakeEffect();
  effect.UIStartAnimation({100, 100, 0}, 10, false, "UI", 0);
  EXPECT_EQ(effect.AnimatedObjects().size(), 7u) << "at most seven icons, whatever the amount";
  RunUntilLanded(effect);
  ASSERT_EQ(Recorder().landings.size(), 7u);
  // Looks for the mark instead of assuming that the marked icon is the final entry, so the test
  // holds even if icons land out of launch order.
  int lastMarks = 0, total = 0;
  for (const auto& l : Recorder().landings) {
    total += l.points;
    if (l.isLast) {
      ++lastMarks;
      EXPECT_EQ(l.points, 4) << "the last icon launched carries the remainder";
    }
  }
  EXPECT_EQ(lastMarks, 1);
  EXPECT_EQ(total, 10) << "the landings add up to the amount";
}

struct CountCase {
  const char* name;
  int amount;
  // Expected general landings in order. Zero and negative amounts still fly one icon that carries
  // the whole amount, so a listener hears about them too.
  std::vector<int> points;
};

class EffectsIconCount : public EffectsTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(EffectsIconCount, SmallZeroAndNegativeAmounts) {
  CurrencyAnimation& effect = MakeEffect();
  effect.UIStartAnimation({100, 100, 0}, GetParam().amount, false, "UI", 0);
  RunUntilLanded(effect);
  EXPECT_EQ(Recorder().Points(), GetParam().points);
  ASSERT_FALSE(Recorder().landings.empty());
  // A lone icon must be marked last. With several icons the second half of the condition is true,
  // so the mark isn't checked for them here.
  EXPECT_TRUE(Recorder().landings.back().isLast || GetParam().points.size() > 1);
}

INSTANTIATE_TEST_SUITE_P(Table, EffectsIconCount,
                         ::testing::Values(CountCase{"Three", 3, {1, 1, 1}}, CountCase{"Zero", 0, {0}},
                                           CountCase{"Negative", -3, {-3}}),
                         [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

TEST_F(EffectsFly, OneIconClearsTheRandomStartForLaterStarts) {
  CurrencyAnimation& effect = MakeEffect();
  engine::Transform& target = *effect.endPos.Get();
  effect.StartAnimation({100, 100, 0}, 1, target, /*isRandom=*/true);
  Frames(40, kDt);  // the flight launcher runs after the burst waits
  EXPECT_FALSE(effect.useRandomStartPosition) << "a single icon never scatters, and the flag stays off";
  RunUntilLanded(effect);
  effect.UIStartAnimation({100, 100, 0}, 5, false, "UI", 0);
  EXPECT_FALSE(effect.useRandomStartPosition);
  RunUntilLanded(effect);
  // The recorder isn't cleared between the two starts, so it holds 1 + 5 landings.
  EXPECT_EQ(Recorder().landings.size(), 6u);
}

// Pins the launch rule for a start without delay: flights don't begin as icons appear but after
// the last icon's wait.
TEST_F(EffectsFly, WithoutDelayTheFirstFlightWaitsForEveryIconToAppear) {
  // A path of almost no length lands on the flight's first step, so the first landing shows
  // when the first flight began: three icons appear 0.08 s apart, then the flights start.
  CurrencyAnimation& effect = MakeEffect([](CurrencyAnimation& e) { e.speed = 1e9f; });
  effect.UIStartAnimation({100, 100, 0}, 3, false, "UI", 0);
  const float started = engine::Time::time();
  FramesUntil([&] { return !Recorder().landings.empty(); }, 200, kDt);
  const float firstLanding = engine::Time::time() - started;
  // Three waits of 0.08 s make 0.24 s. The upper bound adds three frames, 0.27 s in all, because
  // waits can end only on a frame; the small tolerance below absorbs float rounding in the summed
  // time.
  EXPECT_GE(firstLanding, 3 * 0.08f - 1e-4f);
  EXPECT_LE(firstLanding, 3 * 0.08f + 3 * kDt) << "the first flight starts right after the third icon's wait";
}

TEST_F(EffectsFly, WithZeroIntervalAllFlightsBeginInOneFrame) {
  CurrencyAnimation& effect = MakeEffect([](CurrencyAnimation& e) {
    e.interval = 0;
    e.speed = 1e9f;
  });
  effect.UIStartAnimation({100, 100, 0}, 4, false, "UI", 0);
  // Holds one entry for each frame in which something landed. A single entry of 4 therefore proves
  // both that all four landed and that they did so together; staggered flights would give
  // something like 1, 1, 1, 1.
  std::vector<std::size_t> perFrame;
  for (int i = 0; i < 100 && effect.IsAnimationInProgress(); ++i) {
    const std::size_t before = Recorder().landings.size();
    Frames(1, kDt);
    if (Recorder().landings.size() != before) perFrame.push_back(Recorder().landings.size() - before);
  }
  EXPECT_EQ(perFrame, std::vector<std::size_t>{4}) << "every flight started and landed in the same frame";
  EXPECT_TRUE(Recorder().landings.back().isLast);
}

TEST_F(EffectsFly, AKeyedStartCallsItsKeyBeforeTheGeneralListenersForEveryIcon) {
  CurrencyAnimation& effect = MakeEffect();
  effect.RegisterObjectAnimationComplete("mission", &Recorder(), &LandingRecorder::OnKeyed);
  // If the same listener and method were stored twice, the order checked below would read key,
  // key, general for each icon.
  effect.RegisterObjectAnimationComplete("mission", &Recorder(), &LandingRecorder::OnKeyed);  // listed once
  effect.StartAnimation("mission", {100, 100, 0}, 3, *effect.endPos.Get());
  RunUntilLanded(effect);
  std::vector<std::string> order;
  for (const auto& l : Recorder().landings) order.push_back(l.list);
  EXPECT_EQ(order, (std::vector<std::string>{"key", "general", "key", "general", "key", "general"}));

  // An unknown key calls only the general listeners; removing the keyed one silences it.
  Recorder().landings.clear();
  effect.DeregisterObjectAnimationComplete("mission", &Recorder(), &LandingRecorder::OnKeyed);
  effect.StartAnimation("other", {100, 100, 0}, 1, *effect.endPos.Get());
  // Started without waiting for the previous flight, so two one-icon starts overlap. The general
  // list hears both, while the keyed list stays silent: "other" has no listener and the one for
  // "mission" was just removed.
  effect.StartAnimation("mission", {100, 100, 0}, 1, *effect.endPos.Get());
  RunUntilLanded(effect);
  EXPECT_EQ(Recorder().Points("key").size(), 0u);
  EXPECT_EQ(Recorder().Points("general").size(), 2u);
}

TEST_F(EffectsFly, ASecondStartWithANewTargetRedirectsIconsInTheAir) {
  // Far slower than the fixture's 4000, so icons from the first start are still flying when the
  // second one changes the target.
  CurrencyAnimation& effect = MakeEffect([](CurrencyAnimation& e) { e.speed = 600; });
  engine::ui::RectTransform& other = MakePoint("Other", effect.transform(), {-300, -500});
  effect.StartAnimation({100, 100, 0}, 3, *effect.endPos.Get(), false);
  Frames(35, kDt);  // the first flights are under way
  ASSERT_TRUE(effect.IsAnimationInProgress());
  effect.StartAnimation({100, 100, 0}, 1, other, false);
  std::vector<glm::vec3> lastSeen;
  for (int i = 0; i < 2000 && effect.IsAnimationInProgress(); ++i) {
    // Refilled before each frame, so when the loop ends it holds the positions from just before
    // the final step. Handles whose icon is gone are skipped.
    lastSeen.clear();
    for (const auto& h : effect.AnimatedObjects())
      if (auto* icon = h.Get()) lastSeen.push_back(icon->transform().position());
    Frames(1, kDt);
  }
  // Three icons from the first start and one from the second: the redirect neither drops a landing
  // nor reports one twice.
  ASSERT_EQ(Recorder().landings.size(), 4u);
  other.EnsurePlaced();
  for (const glm::vec3& p : lastSeen)
    EXPECT_LT(glm::length(p - other.position()), 60.0f) << "every icon, old or new, ends at the new target";
}

// MakeEffect sets midPos and leaves midPos2 alone, so it's the effect that has to fill in the
// second point.
TEST_F(EffectsFly, WithoutASecondControlPointBothInnerPointsCoincide) {
  CurrencyAnimation& effect = MakeEffect();
  EXPECT_EQ(effect.midPos2.Get(), effect.midPos.Get());
}

TEST_F(EffectsFly, TheLastLandingPulsesTheTargetAndReplaysTheSparkle) {
  engine::Handle<engine::ParticleSystem> sparkle;
  CurrencyAnimation& effect = MakeEffect([&](CurrencyAnimation& e) {
    e.useOnPlaceAnimation = true;
    e.speedOnPlace = 0.2f;
    e.startSizeOnPlace = glm::vec3(1.5f);
    e.endSizeOnPlace = glm::vec3(1.0f);
    auto& ps = engine::GameObject::Create("Sparkle", &e.transform()).AddComponent<engine::ParticleSystem>();
    // The sparkle must not start by itself, or isPlaying below would prove nothing about the
    // landing.
    ps.main.playOnAwake = false;
    sparkle = &ps;
    e.feedBackParticles = &ps;
  });
  engine::Transform& target = *effect.endPos.Get();
  effect.UIStartAnimation({100, 100, 0}, 2, false, "UI", 0);
  RunUntilLanded(effect);
  EXPECT_TRUE(sparkle.Get()->isPlaying());
  EXPECT_LT(glm::length(sparkle.Get()->transform().position() - target.position()), 1e-3f);
  // Read as soon as the icons are down, while the pulse is still shrinking from 1.5 to 1.0. The 40
  // frames that follow give it 0.4 s to finish.
  EXPECT_GT(target.localScale().x, 1.0f) << "the pulse starts from the large scale";
  Frames(40, kDt);
  EXPECT_FLOAT_EQ(target.localScale().x, 1.0f) << "and ends exactly on endSizeOnPlace";
}

TEST_F(EffectsFly, ReverseStartsFlyHiddenIconsFromTheTargetBackToTheAnchor) {
  CurrencyAnimation& effect = MakeEffect();
  effect.UIStartAnimation({100, 100, 0}, 2, true, "UI", 0);
  // No frame has run yet: the start call itself creates the icons, so the checks below see them
  // hidden and at their starting place.
  ASSERT_EQ(effect.AnimatedObjects().size(), 2u);
  AnimateObject* first = effect.AnimatedObjects().front().Get();
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_LT(glm::length(first->transform().position() - effect.endPos.Get()->position()), 30.0f)
      << "a reverse flight starts at the target";
  RunUntilLanded(effect);
  EXPECT_EQ(Recorder().landings.size(), 2u) << "hidden icons still report their landings";
}

TEST_F(EffectsFly, FlightsRunOnScaledTimeAndPauseWithIt) {
  CurrencyAnimation& effect = MakeEffect();
  effect.UIStartAnimation({100, 100, 0}, 1, false, "UI", 0);
  engine::Time::SetTimeScale(0);
  // Three seconds of frames, ample for a flight on unscaled time to land. The scale must return to
  // 1 before RunUntilLanded, which would otherwise use up its frame limit with the icon still in
  // the air.
  Frames(300, kDt);
  EXPECT_TRUE(effect.IsAnimationInProgress()) << "paused game, paused flight";
  engine::Time::SetTimeScale(1);
  RunUntilLanded(effect);
  EXPECT_EQ(Recorder().landings.size(), 1u);
}

TEST_F(EffectsFly, DestroyingTheEffectMidFlightReportsNothingAndLeavesNoDanglingIcon) {
  CurrencyAnimation& effect = MakeEffect();
  engine::Handle<CurrencyAnimation> handle(&effect);
  int landings = 0;
  // Lives on its own object because the fixture's recorder sits on the effect's object and would
  // be destroyed along with it, leaving nothing to read.
  auto& listener = engine::GameObject::Create("Listener").AddComponent<LandingRecorder>();
  effect.RegisterObjectAnimationComplete(&listener, &LandingRecorder::OnGeneral);
  effect.UIStartAnimation({100, 100, 0}, 5, false, "UI", 0);
  Frames(10, kDt);
  engine::Object::Destroy(effect.gameObject());
  // Two more seconds, so that a routine that outlived the effect would have time to report a
  // landing.
  Frames(200, kDt);
  landings = static_cast<int>(listener.landings.size());
  EXPECT_FALSE(handle.IsAlive());
  EXPECT_EQ(landings, 0) << "the routines belong to the effect and stop with it";
}

TEST_F(EffectsFly, ATargetDestroyedMidFlightDoesNotStopTheLandings) {
  // The pulse is switched on so that the last landing also reaches the code that would scale the
  // target, which no longer exists by then.
  CurrencyAnimation& effect = MakeEffect([](CurrencyAnimation& e) { e.useOnPlaceAnimation = true; });
  effect.UIStartAnimation({100, 100, 0}, 3, false, "UI", 0);
  Frames(20, kDt);
  engine::Object::Destroy(effect.endPos.Get()->gameObject());
  RunUntilLanded(effect);
  EXPECT_EQ(Recorder().landings.size(), 3u);
}

TEST_F(EffectsFly, WithoutAnIconTemplateItWarnsOnceAndStillDeliversEveryShare) {
  std::vector<std::string> warnings;
  // Installed before the effect is made, so a warning given while it wakes is counted as well. The
  // lambda holds a reference to a local, so the sink is removed before the first ASSERT, which
  // could leave the function early.
  const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
  });
  CurrencyAnimation& effect = MakeEffect([](CurrencyAnimation& e) { e.objectToAnimate = nullptr; });
  effect.UIStartAnimation({100, 100, 0}, 10, false, "UI", 0);
  RunUntilLanded(effect);
  engine::Log::RemoveSink(sink);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "CurrencyAnimation on Effect: no icon template; the landings are reported without icons");
  EXPECT_EQ(Recorder().Points(), (std::vector<int>{1, 1, 1, 1, 1, 1, 4}));
}

TEST_F(EffectsFly, PooledIconsAreReusedAndASpriteStartOnlyChangesFreshCopies) {
  auto& pool = engine::GameObject::Create("Pool").AddComponent<ObjectPool>();
  CurrencyAnimation& effect = MakeEffect();
  effect.UIStartAnimation({100, 100, 0}, 3, false, "UI", 0);
  RunUntilLanded(effect);
  Frames(1, kDt);
  EXPECT_EQ(pool.CountAllPooled(), 3) << "landed icons return to the pool";

  const auto star = engine::SpriteGenerator::Get("Icon/Circle/S");
  effect.UIStartAnimation({100, 100, 0}, 5, star, false, "UI", 0);
  // Five icons are needed and three lie in the pool, so two are built new. Counting by sprite
  // tells the groups apart, as only the new ones take the star.
  int fresh = 0, reused = 0;
  for (const auto& h : effect.AnimatedObjects()) {
    AnimateObject* icon = h.Get();
    ASSERT_NE(icon, nullptr);
    (icon->Image()->sprite() == star ? fresh : reused)++;
  }
  EXPECT_EQ(reused, 3) << "pooled copies keep their sprite";
  EXPECT_EQ(fresh, 2) << "copies made after the sprite start show it";
  RunUntilLanded(effect);
  Frames(1, kDt);
  // Five and not eight: the second start drew on the three idle icons before making more.
  EXPECT_EQ(pool.CountAllPooled(), 5) << "no new icons once the pool holds enough";

  // The pool outlives scenes; a destroyed effect takes its idle icons with it.
  engine::Object::Destroy(effect.gameObject());
  Frames(1, kDt);
  EXPECT_EQ(pool.CountAllPooled(), 0);
}

// ---- world starts

TEST_F(EffectsFly, OnAnOverlayTheBurstSpreadsTheIconsOverSeveralPixels) {
  // A fixed seed makes the scatter the same on each run, so the distance check can't fail by
  // chance.
  Random::InitState(3);
  CurrencyAnimation& effect = MakeEffect();
  engine::ui::Canvas::ForceUpdateCanvases();
  effect.UIStartAnimation({300, 300, 0}, 7, false, "UI", 0);
  // Seven icons at 0.08 s apiece hold the flights back until about 0.56 s. At 0.3 s the positions
  // still come from the burst and not from movement along the path.
  Frames(30, kDt);  // every icon has shown and ended its 0.35 s burst; the flights wait for the last
  std::vector<glm::vec3> at;
  for (const auto& h : effect.AnimatedObjects())
    if (AnimateObject* icon = h.Get()) at.push_back(icon->transform().position());
  ASSERT_GE(at.size(), 2u);
  // Largest distance between two icons, ignoring depth. Comparing an icon with itself adds 0 and
  // does no harm.
  float widest = 0;
  for (const auto& a : at)
    for (const auto& b : at) widest = std::max(widest, glm::length(glm::vec2(a - b)));
  EXPECT_GT(widest, 10.0f) << "the icons burst apart instead of stacking on one pixel";
}

TEST_F(EffectsFly, AWorldStartGoesThroughTheInterfaceCamera) {
  // The cache outlasts a test, so it is emptied here to keep out an earlier camera and again at
  // the end to keep this one from later tests.
  CameraCache::ClearCaches();
  // Inactive until the cache type is set, so the component wakes already marked as the interface
  // camera.
  auto& cameraObject = engine::GameObject::CreateInactive("UiCamera");
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.SetOrthographic(true);
  camera.SetOrthographicSize(5);
  cameraObject.AddComponent<CameraCache>().cameraCacheType = CameraCacheType::GLOBAL_UI_CAMERA;
  cameraObject.SetActive(true);
  CurrencyAnimation& effect = MakeEffect();
  const glm::vec3 world{1.0f, -2.0f, 10.0f};
  // For an orthographic size of 5 the view is 10 units high, so y = -2 maps to 0.5 - 2 / 10 = 0.3.
  const glm::vec3 expected = camera.WorldToViewportPoint(world);
  effect.StartAnimation(world, 1);
  EXPECT_NEAR(effect.viewportPoint.x, expected.x, 1e-5f);
  EXPECT_NEAR(effect.viewportPoint.y, expected.y, 1e-5f);
  // Both anchors on the viewport point with no offset keep the start rectangle at that fraction of
  // its parent, whatever the parent's size.
  EXPECT_EQ(effect.StartRect.Get()->anchorMin(), glm::vec2(expected.x, expected.y));
  EXPECT_EQ(effect.StartRect.Get()->anchorMax(), glm::vec2(expected.x, expected.y));
  EXPECT_EQ(effect.StartRect.Get()->anchoredPosition(), glm::vec2(0, 0));
  CameraCache::ClearCaches();
}

TEST_F(EffectsFly, WithoutACameraAnOverlayMapsScreenPixelsAndOtherCanvasesKeepThePreviousPoint) {
  CameraCache::ClearCaches();
  CurrencyAnimation& effect = MakeEffect();
  engine::ui::Canvas::ForceUpdateCanvases();  // laid out for the screen, as after any frame
  // The overlay's world space is screen pixels (720×1280 here).
  effect.StartAnimation({360, 320, 0}, 1);
  // 360 / 720 gives 0.5 and 320 / 1280 gives 0.25.
  EXPECT_NEAR(effect.viewportPoint.x, 0.5f, 1e-6f);
  EXPECT_NEAR(effect.viewportPoint.y, 0.25f, 1e-6f);

  // On a world-space canvas there is nothing to map through: the previous point stays.
  Canvas().gameObject().GetComponent<engine::ui::Canvas>()->SetRenderMode(engine::ui::RenderMode::WorldSpace);
  // Mapped as pixels, this start would give about 0.014 and 0.008, so finding 0.5 and 0.25 again
  // shows that the point was kept.
  effect.StartAnimation({10, 10, 0}, 1);
  EXPECT_NEAR(effect.viewportPoint.x, 0.5f, 1e-6f);
  EXPECT_NEAR(effect.viewportPoint.y, 0.25f, 1e-6f);
}

// ---- the effects view

struct ToolCase {
  const char* name;
  int mineItemId;
  const char* effect;  // nullptr: none
};

class EffectsMineTools : public EffectsTest, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(EffectsMineTools, MapsTheThreeToolsAndNothingElse) {
  VFXView& view = MakeView<VFXView>("VFXView");
  // Names the object after its tool, so the test can tell by name which animation came back.
  auto add = [&](const char* name) {
    return engine::Handle<CurrencyAnimation>(
        &engine::GameObject::Create(name, &view.transform()).AddComponent<CurrencyAnimation>());
  };
  view.bomb = add("bomb");
  view.drill = add("drill");
  view.pickAxe = add("pickAxe");
  // Assigned although no lookup may return it: a null result for id 1 then means that the id isn't
  // mapped, not that the field was empty.
  view.landDeedsAnimation = add("landDeeds");
  CurrencyAnimation* found = view.GetMineToolAnimation(GetParam().mineItemId);
  if (!GetParam().effect) {
    EXPECT_EQ(found, nullptr);
  } else {
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->gameObject().name(), GetParam().effect);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, EffectsMineTools,
                         ::testing::Values(ToolCase{"Bomb", 2, "bomb"}, ToolCase{"Drill", 5, "drill"},
                                           ToolCase{"PickAxe", 8, "pickAxe"}, ToolCase{"LandDeeds", 1, nullptr},
                                           ToolCase{"Chest", 3, nullptr}, ToolCase{"Zero", 0, nullptr}),
                         [](const ::testing::TestParamInfo<ToolCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testing
