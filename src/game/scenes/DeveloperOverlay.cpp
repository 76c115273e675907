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

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;

constexpr Color kPanelColor{0.05f, 0.05f, 0.07f, 0.78f};
constexpr Color kControlColor{0.16f, 0.16f, 0.20f, 0.90f};
constexpr Color kLogColor{0.88f, 0.90f, 0.92f};
constexpr Color kFpsGood{0.45f, 0.95f, 0.45f};
constexpr Color kFpsFair{1.0f, 0.80f, 0.30f};
constexpr Color kFpsPoor{1.0f, 0.40f, 0.35f};

RectTransform& Rect(GameObject& go) { return static_cast<RectTransform&>(go.transform()); }

/// A rectangle pinned by its top-left or top-right corner (`anchor` x 0 or 1) to the parent's top.
GameObject& MakeCornerRect(const std::string& name, engine::Transform& parent, float anchorX, glm::vec2 position,
                           glm::vec2 size, bool active = true) {
  GameObject& go = GameObject::Create<RectTransform>(name, &parent, active);
  RectTransform& rt = Rect(go);
  rt.SetAnchors({anchorX, 1}, {anchorX, 1});
  rt.SetPivot({anchorX, 1});
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(position);
  return go;
}

engine::ui::Image& AddImage(GameObject& go, Color color, bool raycastTarget) {
  auto& image = go.AddComponent<engine::ui::Image>();
  image.SetColor(color);
  image.SetSprite(engine::SpriteGenerator::Get("Panel/Rounded/28"));
  image.SetType(engine::ui::ImageType::Sliced);
  image.SetRaycastTarget(raycastTarget);
  return image;
}

engine::ui::Text& AddText(GameObject& go, int fontSize, TextAnchor alignment, Color color) {
  auto& text = go.AddComponent<engine::ui::Text>();
  text.SetFontSize(fontSize);
  text.SetAlignment(alignment);
  text.SetColor(color);
  text.SetRaycastTarget(false);
  return text;
}

engine::ui::Text& MakeLabel(engine::Transform& parent, const std::string& label, int fontSize) {
  GameObject& go = GameObject::Create<RectTransform>("Label", &parent);
  Rect(go).FillParent();
  engine::ui::Text& text = AddText(go, fontSize, TextAnchor::MiddleCenter, kLogColor);
  text.SetText(label);
  return text;
}

/// A button that switches `target` on and off.
engine::ui::Button& MakeToggleButton(GameObject& go, const std::string& label, int fontSize,
                                     engine::Handle<GameObject> target) {
  AddImage(go, kControlColor, true);
  auto& button = go.AddComponent<engine::ui::Button>();
  MakeLabel(go.transform(), label, fontSize);
  button.onClick.Add(&button, [target] {
    if (GameObject* t = target.Get()) t->SetActive(!t->activeSelf());
  });
  return button;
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
    t->SetColor(fps >= 50 ? kFpsGood : fps >= 30 ? kFpsFair : kFpsPoor);
  }

 private:
  int frames_ = 0;
  float elapsed_ = 0;
};

}  // namespace

engine::Transform& BuildDeveloperCanvas() {
  GameObject& go = GameObject::Create<RectTransform>("DeveloperCanvas");
  auto& canvas = go.AddComponent<engine::ui::Canvas>();
  canvas.SetRenderMode(engine::ui::RenderMode::ScreenSpaceOverlay);
  canvas.SetSortingOrder(kDeveloperCanvasSortingOrder);
  auto& scaler = go.AddComponent<engine::ui::CanvasScaler>();
  scaler.SetReferenceResolution({1080, 1920});
  scaler.SetMatchWidthOrHeight(0.5f);  // as the global canvas, so both scale alike
  return go.transform();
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
  AddImage(panel, kPanelColor, true);  // the scroll area: drags and the wheel over it scroll

  GameObject& toggle = MakeCornerRect("LogToggle", reporter.transform(), 0, {16, -16}, {150, 64});
  MakeToggleButton(toggle, "LOG", 30, &panel);

  GameObject& title = MakeCornerRect("Title", panel.transform(), 0, {20, -8}, {400, 56});
  AddText(title, 28, TextAnchor::MiddleLeft, kLogColor.WithAlpha(0.7f)).SetText("Log");
  GameObject& close = MakeCornerRect("Close", panel.transform(), 1, {-8, -8}, {64, 56});
  MakeToggleButton(close, "X", 30, &panel);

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
  engine::ui::Text& logText = AddText(content, 24, TextAnchor::LowerLeft, kLogColor);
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
  AddImage(fps, Color(0, 0, 0, 0.55f), false);
  GameObject& fpsTextObject = GameObject::Create<RectTransform>("Text", &fps.transform());
  Rect(fpsTextObject).FillParent();
  engine::ui::Text& fpsText = AddText(fpsTextObject, 30, TextAnchor::MiddleCenter, kFpsGood);
  fpsText.SetText("FPS --");
  fps.AddComponent<FpsCounter>().text = &fpsText;
  overlay.fpsDisplayObject = &fps;
  overlay.fpsText = &fpsText;

  return overlay;
}

}  // namespace game
