// Fixture for the effect components: the interface test engine plus a fly-effect builder and a
// landing recorder.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "game/foundation/util/Random.h"
#include "game/interface/effects/AnimateObject.h"
#include "game/interface/effects/CurrencyAnimation.h"

#include "tests/game/interface/views/ViewTestFixture.h"

namespace game::testing {

/// Hears landings and writes them down, in order.
class LandingRecorder : public engine::Component {
 public:
  struct Landing {
    int points;
    bool isLast;
    std::string list;  // "key" or "general"
  };
  std::vector<Landing> landings;
  void OnGeneral(int points, bool isLast) { landings.push_back({points, isLast, "general"}); }
  void OnKeyed(int points, bool isLast) { landings.push_back({points, isLast, "key"}); }
  std::vector<int> Points(const std::string& list = "general") const {
    std::vector<int> out;
    for (const Landing& l : landings)
      if (l.list == list) out.push_back(l.points);
    return out;
  }
};

class EffectsTest : public ViewTest {
 protected:
  static constexpr double kDt = 0.01;

  void SetUp() override {
    ViewTest::SetUp();
    Random::InitState(20261230);
    engine::Templates::Register(kIconPath, [](engine::Transform* parent) -> engine::GameObject& {
      engine::GameObject& go = engine::GameObject::Create<engine::ui::RectTransform>("Icon", parent);
      auto& image = go.AddComponent<engine::ui::Image>();
      auto& icon = go.AddComponent<AnimateObject>();
      icon.image = &image;
      icon.rectTransform = static_cast<engine::ui::RectTransform*>(&go.transform());
      return go;
    });
  }
  void TearDown() override {
    engine::Templates::Clear();
    ViewTest::TearDown();
  }

  /// A rectangle under `parent` at canvas position `at` (anchored at the centre).
  static engine::ui::RectTransform& MakePoint(const std::string& name, engine::Transform& parent, glm::vec2 at) {
    engine::GameObject& go = engine::GameObject::Create<engine::ui::RectTransform>(name, &parent);
    auto& rect = static_cast<engine::ui::RectTransform&>(go.transform());
    rect.SetSizeDelta({10, 10});
    rect.SetAnchoredPosition(at);
    return rect;
  }

  /// A full-screen effect on the canvas: fast, straight-ish path, burst and pulse on linear
  /// curves. `configure` runs before the effect wakes.
  template <class F>
  CurrencyAnimation& MakeEffect(F configure) {
    engine::GameObject& go = engine::GameObject::CreateInactive<engine::ui::RectTransform>("Effect", &Canvas());
    static_cast<engine::ui::RectTransform&>(go.transform()).FillParent();
    auto& effect = go.AddComponent<CurrencyAnimation>();
    effect.objectToAnimate = engine::Templates::Get(kIconPath);
    effect.StartRect = &MakePoint("StartRect", go.transform(), {0, 0});
    effect.midPos = &MakePoint("Mid", go.transform(), {100, 200}).transform();
    effect.endPos = &MakePoint("Target", go.transform(), {300, 600}).transform();
    effect.speed = 4000;
    effect.interval = 0.05f;
    configure(effect);
    go.SetActive(true);
    recorder_ = &go.AddComponent<LandingRecorder>();
    effect.RegisterObjectAnimationComplete(recorder_.Get(), &LandingRecorder::OnGeneral);
    return effect;
  }
  CurrencyAnimation& MakeEffect() {
    return MakeEffect([](CurrencyAnimation&) {});
  }
  LandingRecorder& Recorder() { return *recorder_.Get(); }

  /// Runs frames of kDt until the effect has no icon in flight (at most `limit` frames).
  int RunUntilLanded(CurrencyAnimation& effect, int limit = 2000) {
    return FramesUntil([&] { return !effect.IsAnimationInProgress(); }, limit, kDt);
  }

  static constexpr const char* kIconPath = "Test/FlyIcon";
  engine::Handle<LandingRecorder> recorder_;
};

}  // namespace game::testing
