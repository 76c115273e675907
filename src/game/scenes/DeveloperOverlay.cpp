// Developer overlay: the log viewer panel and the frame-rate text of development builds.
#include "game/scenes/DeveloperOverlay.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteGenerator.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include "game/scenes/UiBuilders.h"

namespace game {
namespace {

using namespace scene_ui;

/// A rectangle pinned by its top-left or top-right corner (`anchor` x 0 or 1) to the parent's top.
GameObject& MakeCornerRect(const std::string& name, engine::Transform& parent, float anchorX, glm::vec2 position,
                           glm::vec2 size, bool active = true) {
  GameObject& go = MakeRect(name, parent, position, size, active);
  Pin(go, {anchorX, 1}, {anchorX, 1});
  return go;
}

/// A console button that switches `target` on and off.
engine::ui::Button& MakeToggleButton(GameObject& go, const std::string& label, engine::Handle<GameObject> target) {
  return AddButton(go, {.label = label,
                        .font = 30,
                        .face = kPalette.devControl,
                        .ink = kPalette.devText,
                        .clickSound = false,
                        .onClick = [target] {
                          if (GameObject* t = target.Get()) t->SetActive(!t->activeSelf());
                        }});
}

/// Keeps a text showing the log's newest lines. A sink counts written lines so the text is only
/// laid out again when something new was logged, and at most every kLogRefreshSeconds.
class LogViewerPanel : public engine::Component {
 public:
  ~LogViewerPanel() override { RemoveSink(); }

  engine::Handle<engine::ui::Text> text;

 protected:
  void OnEnable() override {
    RemoveSink();
    std::shared_ptr<std::uint64_t> written = written_;
    sinkId_ = engine::Log::AddSink([written](engine::LogLevel, std::string_view) { ++*written; });
    Refresh();  // hidden, it kept nothing up to date
  }
  void OnDisable() override { RemoveSink(); }
  void Update() override {
    sinceRefresh_ += engine::Time::unscaledDeltaTime();
    if (*written_ != shown_ && sinceRefresh_ >= kLogRefreshSeconds) Refresh();
  }

 private:
  void Refresh() {
    shown_ = *written_;
    sinceRefresh_ = 0;
    engine::ui::Text* target = text.Get();
    if (!target) return;
    const std::vector<std::string> lines = engine::Log::RecentLines();
    const std::size_t first = lines.size() > kLogViewerMaxLines ? lines.size() - kLogViewerMaxLines : 0;
    std::string joined;
    for (std::size_t i = first; i < lines.size(); ++i) {
      if (i > first) joined += '\n';
      joined += lines[i];
    }
    target->SetText(std::move(joined));
  }
  void RemoveSink() {
    if (sinkId_ != 0) engine::Log::RemoveSink(sinkId_);
    sinkId_ = 0;
  }

  // Shared with the sink, so a sink that outlived this component would still count safely.
  std::shared_ptr<std::uint64_t> written_ = std::make_shared<std::uint64_t>(0);
  std::uint64_t shown_ = 0;
  int sinkId_ = 0;
  float sinceRefresh_ = 0;
};

/// Frames over unscaled time, shown once per kFpsSamplePeriodSeconds.
class FpsCounter : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> text;

 protected:
  void OnEnable() override {
    frames_ = 0;
    elapsed_ = 0;
    if (engine::ui::Text* t = text.Get()) t->SetText("FPS --");
  }
  void Update() override {
    ++frames_;
    elapsed_ += engine::Time::unscaledDeltaTime();
    if (elapsed_ < kFpsSamplePeriodSeconds) return;
    const float fps = static_cast<float>(frames_) / elapsed_;
    frames_ = 0;
    elapsed_ = 0;
    engine::ui::Text* t = text.Get();
    if (!t) return;
    t->SetText("FPS " + engine::FormatNumber(fps, "F1"));
    t->SetColor(fps >= 50 ? kPalette.fpsGood : fps >= 30 ? kPalette.fpsFair : kPalette.fpsPoor);
  }

 private:
  int frames_ = 0;
  float elapsed_ = 0;
};

}  // namespace

engine::Transform& BuildDeveloperCanvas() {
  // Scaled as the global canvas, so both scale alike.
  return MakeScreenCanvas("DeveloperCanvas", nullptr, kDeveloperCanvasSortingOrder).transform();
}

DeveloperOverlay BuildDeveloperOverlay(engine::Transform& canvas) {
  DeveloperOverlay overlay;

  // The root has no graphic, so everywhere but the toggle and the panel taps reach what is below.
  GameObject& reporter = GameObject::Create<RectTransform>("DeveloperLogViewer", &canvas, false);
  Rect(reporter).FillParent();
  overlay.reporterObject = &reporter;

  GameObject& panel = GameObject::Create<RectTransform>("LogPanel", &reporter.transform());
  RectTransform& panelRect = Rect(panel);
  panelRect.SetAnchors({0, 1}, {1, 1});
  panelRect.SetPivot({0.5f, 1});
  panelRect.SetSizeDelta({-32, 620});
  panelRect.SetAnchoredPosition({0, -96});
  AddImage(panel, {.color = kPalette.devPanel,
                   .sprite = "Panel/Rounded/28",
                   .raycast = true});  // the scroll area: drags and the wheel over it scroll

  GameObject& toggle = MakeCornerRect("LogToggle", reporter.transform(), 0, {16, -16}, {150, 64});
  MakeToggleButton(toggle, "LOG", &panel);

  GameObject& title = MakeCornerRect("Title", panel.transform(), 0, {20, -8}, {400, 56});
  AddText(title,
          {.text = "Log", .font = 28, .color = kPalette.devText.WithAlpha(0.7f), .align = TextAnchor::MiddleLeft});
  GameObject& close = MakeCornerRect("Close", panel.transform(), 1, {-8, -8}, {64, 56});
  MakeToggleButton(close, "X", &panel);

  GameObject& viewport = GameObject::Create<RectTransform>("Viewport", &panel.transform());
  RectTransform& viewportRect = Rect(viewport);
  viewportRect.FillParent();
  viewportRect.SetOffsetMin({16, 16});
  viewportRect.SetOffsetMax({-16, -72});
  viewport.AddComponent<engine::ui::RectMask2D>();

  // Pinned by its bottom edge: new lines grow it upwards, so the newest stay in view.
  GameObject& content = GameObject::Create<RectTransform>("Content", &viewport.transform());
  RectTransform& contentRect = Rect(content);
  contentRect.SetAnchors({0, 0}, {1, 0});
  contentRect.SetPivot({0.5f, 0});
  contentRect.SetSizeDelta({0, 0});
  contentRect.SetAnchoredPosition({0, 0});
  engine::ui::Text& logText = AddText(content, {.font = 24, .color = kPalette.devText, .align = TextAnchor::LowerLeft});
  logText.SetVerticalOverflow(engine::ui::VerticalWrapMode::Overflow);
  logText.SetSupportRichText(false);  // log lines show as written, tags and all
  content.AddComponent<engine::ui::ContentSizeFitter>().SetVerticalFit(
      engine::ui::ContentSizeFitter::FitMode::PreferredSize);
  overlay.logText = &logText;

  auto& scroll = panel.AddComponent<engine::ui::ScrollRect>();
  scroll.SetViewport(&viewportRect);
  scroll.SetContent(&contentRect);
  scroll.SetHorizontal(false);
  scroll.SetMovementType(engine::ui::MovementType::Clamped);
  scroll.SetScrollSensitivity(60);

  panel.AddComponent<LogViewerPanel>().text = &logText;

  GameObject& fps = MakeCornerRect("FpsDisplay", canvas, 1, {-16, -16}, {220, 56}, false);
  AddImage(fps, {.color = kPalette.fpsBack, .sprite = "Panel/Rounded/28"});
  engine::ui::Text& fpsText =
      AddText(MakeFullScreen("Text", fps.transform(), true), {.text = "FPS --", .font = 30, .color = kPalette.fpsGood});
  fps.AddComponent<FpsCounter>().text = &fpsText;
  overlay.fpsDisplayObject = &fps;
  overlay.fpsText = &fpsText;

  return overlay;
}

}  // namespace game
