// Fixture for interface view tests: a fresh engine with drawing, interface and input installed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include "game/foundation/services/UpperLayerServices.h"
#include "game/interface/views/BaseView.h"
#include "game/interface/views/PopUpAnimation.h"

#include "tests/engine/EngineTestFixture.h"

namespace game::testing {

/// Answers that a forced tutorial runs.
class RunningTutorialServices : public ProgressionServices {
 public:
  bool TutorialIsRunning() const override { return true; }
};

class ViewTest : public engine::testing::EngineTest {
 protected:
  ViewTest() : EngineTest(engine::Systems::Drawing | engine::Systems::Interface) {}
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::Reset();
    engine::Input::Reset();
    engine::RenderPipeline::KeepFramesWithoutDevice(true);  // the tests read the drawn texts
    engine::ui::LayoutRebuilder::Reset();
    BaseView::ResetViews();  // the view lists are program-wide and outlive the engine reset
    ProgressionServices::Install(nullptr);
  }
  void TearDown() override {
    ProgressionServices::Install(nullptr);
    BaseView::ResetViews();
    EngineTest::TearDown();
    engine::Input::Reset();
    engine::ui::LayoutRebuilder::Reset();
    engine::Screen::Reset();
  }

  /// A root overlay canvas with the 1080×1920 scaler.
  engine::GameObject& MakeCanvas(const std::string& name = "Canvas") {
    engine::GameObject& go = engine::GameObject::Create<engine::ui::RectTransform>(name);
    go.AddComponent<engine::ui::Canvas>();
    go.AddComponent<engine::ui::CanvasScaler>();
    return go;
  }
  engine::Transform& Canvas() {
    if (!canvas_.IsAlive()) canvas_ = &MakeCanvas().transform();
    return *canvas_.Get();
  }

  /// A full-screen view of type V under the canvas, inactive (hidden) and initialised.
  template <class V>
  V& MakeView(const std::string& name, bool manageQueue = false) {
    engine::GameObject& go = engine::GameObject::CreateInactive<engine::ui::RectTransform>(name, &Canvas());
    static_cast<engine::ui::RectTransform&>(go.transform()).FillParent();
    V& view = go.template AddComponent<V>();
    view.manageQueue = manageQueue;
    view.Init();
    return view;
  }

  /// A hidden view with the default sliding transition on a panel child (with a canvas group).
  template <class V>
  V& MakePopup(const std::string& name) {
    V& view = MakeView<V>(name);
    engine::GameObject& panel = engine::GameObject::Create<engine::ui::RectTransform>("Panel", &view.transform());
    auto& group = panel.AddComponent<engine::ui::CanvasGroup>();
    auto& animation = view.gameObject().template AddComponent<PopUpAnimation>();
    animation.ViewObject = &panel;
    animation.cg = &group;
    view.viewAnimation = &animation;
    return view;
  }

  static engine::GameObject& PanelOf(BaseView& view) { return view.transform().GetChild(0).gameObject(); }

  void Frames(int n, double dt = 1.0 / 60.0) { engine::Engine::Instance().Frames(n, dt); }
  /// Runs frames of `dt` until `done` holds, at most `limit` frames; returns the frames run.
  template <class Pred>
  int FramesUntil(Pred done, int limit, double dt = 1.0 / 60.0) {
    int n = 0;
    while (!done() && n < limit) {
      engine::Engine::Instance().Frame(dt);
      ++n;
    }
    return n;
  }

  /// Screen pixel of the centre of `rect` on an overlay canvas.
  static glm::vec2 ScreenCentre(engine::ui::RectTransform& rect) {
    engine::ui::UpdateCanvases();
    const auto c = rect.GetWorldCorners();
    return glm::vec2((c[0] + c[2]) * 0.5f);
  }
  /// Every text drawn in the last frame.
  static std::vector<std::string> DrawnTexts() {
    std::vector<std::string> out;
    for (const auto& pass : engine::RenderPipeline::LastFrame().passes)
      for (const auto& command : pass.commands)
        if (const auto* text = std::get_if<engine::TextCommand>(&command))
          for (const auto& run : text->runs) out.push_back(run.utf8);
    return out;
  }

  engine::Handle<engine::Transform> canvas_;
};

}  // namespace game::testing
