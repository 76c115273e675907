// Fixture for interface tests: a fresh engine with input installed, a portrait screen and helpers
// that build canvases and tap through the real event system.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include "tests/engine/EngineTestFixture.h"

namespace engine::testing {

/// DejaVu Sans approximated as the engine's fallback does (0.6 em advance, 1.17 em line height,
/// 0.93 em ascent), so layouts in tests do not depend on which metrics a backend installed.
class UiFixedFontMetrics final : public FontMetrics {
 public:
  float MeasureWidth(std::string_view utf8, float size) const override {
    float n = 0;
    for (unsigned char c : utf8)
      if ((c & 0xC0u) != 0x80u) n += 1;
    return n * 0.6f * size;
  }
  float LineHeight(float size) const override { return 1.17f * size; }
  float Ascent(float size) const override { return 0.93f * size; }
};

class UiTest : public EngineTest {
 protected:
  UiTest() : EngineTest(Systems::Input) {}
  void SetUp() override {
    EngineTest::SetUp();
    Screen::Reset();
    Input::Reset();
    ui::LayoutRebuilder::Reset();
  }
  void TearDown() override {
    EngineTest::TearDown();
    Input::Reset();
    ui::LayoutRebuilder::Reset();
    Screen::Reset();
  }

  /// A root overlay canvas with the default scaler (1080×1920 reference).
  GameObject& MakeCanvas(const std::string& name, int sortingOrder = 0) {
    GameObject& go = GameObject::Create<ui::RectTransform>(name);
    go.AddComponent<ui::Canvas>().SetSortingOrder(sortingOrder);
    go.AddComponent<ui::CanvasScaler>();
    return go;
  }
  ui::EventSystem& MakeEventSystem() { return GameObject::Create("EventSystem").AddComponent<ui::EventSystem>(); }
  /// An image child of `parent`, `size` canvas units, anchored at the parent's centre.
  ui::RectTransform& MakeImage(const std::string& name, Transform& parent, glm::vec2 position, glm::vec2 size) {
    GameObject& go = GameObject::Create<ui::RectTransform>(name, &parent);
    auto& rt = static_cast<ui::RectTransform&>(go.transform());
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    go.AddComponent<ui::Image>();
    return rt;
  }
  /// Screen pixel of the centre of `rect` on an overlay canvas.
  static glm::vec2 ScreenCentre(ui::RectTransform& rect) {
    ui::UpdateCanvases();
    const auto c = rect.GetWorldCorners();
    return glm::vec2((c[0] + c[2]) * 0.5f);
  }
  /// A left-button press and release one frame apart, at one point.
  void Tap(glm::vec2 screen) {
    Input::SimulateMouseDown(screen);
    Frames(1);
    Input::SimulateMouseUp(screen);
    Frames(1);
  }
};

}  // namespace engine::testing
