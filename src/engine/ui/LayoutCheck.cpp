// The layout check: text fit, reach of the screen edge and what a tap really hits.
#include "engine/ui/LayoutCheck.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasCollector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

// Walks the active transforms under a root and either reports layout faults or lists the
// rectangles that can be pressed. CheckLayout first collects what the frame draws, then judges
// each text against its own rectangle and each pressable element against the screen, the raycast
// and the texts drawn over it. Places on screen are compared as boxes in pixels, narrowed by the
// masks above. PressableScreenRects and VisiblePressableScreenRects share one walk and differ in
// whether a tap must reach the element.
constexpr float kTolerance = 1.0f;  // pixels (or canvas units for texts) of rounding

struct ScreenBox {
  glm::vec2 min{0}, max{0};
  // Written as negations so that NaN counts as empty too. Boxes that do not meet intersect to a
  // max below min, which is also empty, as is anything half a pixel thin.
  bool Empty() const { return !(max.x - min.x > 0.5f) || !(max.y - min.y > 0.5f); }
  ScreenBox Intersect(const ScreenBox& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
  glm::vec2 At(float fx, float fy) const { return {min.x + (max.x - min.x) * fx, min.y + (max.y - min.y) * fy}; }
};

ScreenBox BoxOf(const RectTransform& rect) {
  const Camera* camera = RectTransformUtility::CanvasCameraOf(rect);
  // Starts inside out, so the first corner sets both ends. The result is upright: for a rotated
  // element it is larger than the element itself.
  ScreenBox box{glm::vec2(1e30f), glm::vec2(-1e30f)};
  for (const glm::vec3& corner : rect.GetWorldCorners()) {
    const glm::vec2 s = RectTransformUtility::WorldToScreenPoint(camera, corner);
    box.min = glm::min(box.min, s);
    box.max = glm::max(box.max, s);
  }
  return box;
}

std::string PathOf(const Transform& t) {
  std::string path(t.gameObject().name());
  for (const Transform* p = t.parent(); p; p = p->parent()) path = std::string(p->gameObject().name()) + "/" + path;
  return path;
}

/// Hidden by a fully transparent group above it.
bool Transparent(const Transform& t) {
  // Starts at the object itself, so its own group counts. One enabled group below 0.01 is enough.
  for (const Transform* p = &t; p; p = p->parent())
    if (const auto* group = p->gameObject().GetComponent<CanvasGroup>();
        group && group->enabled() && group->alpha() < 0.01f)
      return true;
  return false;
}

/// The part of `rect` that masks above it let through.
ScreenBox VisibleBox(const RectTransform& rect) {
  ScreenBox box = BoxOf(rect);
  // Starts at the parent: a mask on the element itself does not narrow its box. Nested masks
  // narrow it one after another.
  for (const Transform* p = rect.parent(); p; p = p->parent()) {
    const GameObject& go = p->gameObject();
    const bool masks = (go.GetComponent<RectMask2D>() && go.GetComponent<RectMask2D>()->enabled()) ||
                       (go.GetComponent<Mask>() && go.GetComponent<Mask>()->enabled());
    if (!masks) continue;
    if (const auto* maskRect = dynamic_cast<const RectTransform*>(p)) box = box.Intersect(BoxOf(*maskRect));
  }
  return box;
}

// One active component that handles a click or a press is enough. A Selectable that is not
// interactable does not count, but another handler on the same object still can.
bool TakesTaps(const GameObject& go) {
  for (const auto& owned : go.components()) {
    const Component* c = owned.get();
    if (!c->isActiveAndEnabled()) continue;
    if (!dynamic_cast<const IPointerClickHandler*>(c) && !dynamic_cast<const IPointerDownHandler*>(c)) continue;
    if (const auto* selectable = dynamic_cast<const Selectable*>(c); selectable && !selectable->IsInteractable())
      continue;
    return true;
  }
  return false;
}

/// A text drawn on screen: where its glyphs are and when it is drawn.
struct InkBox {
  const Text* text = nullptr;
  ScreenBox box;
  int drawOrder = 0;
};

/// What the frame draws, for the coverage rule: every visible text's glyph box, and the drawing
/// position of every graphic.
struct Frame {
  std::vector<InkBox> texts;
  std::vector<std::pair<const Graphic*, int>> orders;
  int OrderOf(const GameObject& go) const {
    // An object may carry several graphics and the topmost decides. -1 means it draws none, and
    // CheckPressable then leaves out its text test.
    int order = -1;
    for (const auto& [graphic, o] : orders)
      if (&graphic->gameObject() == &go) order = std::max(order, o);
    return order;
  }
};

/// Letters or digits: something to read. A lone pictograph (a pointing hand) is a picture.
bool HasWords(const std::string& text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

ScreenBox GlyphBox(const Text& text, const RectTransform& rect) {
  const Rect r = rect.rect();
  const TextLayout& layout = text.layout();
  const float w = layout.width, h = layout.height;
  // The alignment is read as row * 3 + column: 5 gives column 2, right, and row 1, middle. Row 0
  // is the top, so its block hangs from the upper edge of the rectangle.
  const int column = static_cast<int>(text.alignment()) % 3, row = static_cast<int>(text.alignment()) / 3;
  const float x0 = column == 0 ? r.x : column == 1 ? r.x + (r.width - w) / 2 : r.x + r.width - w;
  const float y0 = row == 0 ? r.y + r.height - h : row == 1 ? r.y + (r.height - h) / 2 : r.y;
  const Camera* camera = RectTransformUtility::CanvasCameraOf(rect);
  ScreenBox box{glm::vec2(1e30f), glm::vec2(-1e30f)};
  for (const glm::vec2 corner :
       {glm::vec2(x0, y0), glm::vec2(x0 + w, y0 + h), glm::vec2(x0, y0 + h), glm::vec2(x0 + w, y0)}) {
    const glm::vec2 s = RectTransformUtility::WorldToScreenPoint(camera, rect.TransformPoint(glm::vec3(corner, 0)));
    box.min = glm::min(box.min, s);
    box.max = glm::max(box.max, s);
  }
  return box;
}

Frame CollectFrame() {
  Frame frame;
  for (const CanvasBatch& batch : CanvasCollector::Collect()) {
    for (const CollectedGraphic& g : batch.graphics) {
      // Recorded before the text tests below, since OrderOf needs the place of images and other
      // graphics too.
      frame.orders.emplace_back(g.graphic, g.drawOrder);
      const auto* text = dynamic_cast<const Text*>(g.graphic);
      // The group's alpha and the text's own are multiplied: 0.2 times 0.2 is 0.04, too faint to
      // hide anything.
      if (!text || !g.visible || g.alpha * text->color().a < 0.05f || !HasWords(text->text())) continue;
      const RectTransform* rect = text->rectTransform();
      if (!rect) continue;
      ScreenBox box = GlyphBox(*text, *rect);
      // Glyphs cut away by a clip cannot cover a button, so only the part left inside it is kept.
      if (g.clip) box = box.Intersect({{g.clip->x, g.clip->y}, {g.clip->xMax(), g.clip->yMax()}});
      if (!box.Empty()) frame.texts.push_back({text, box, g.drawOrder});
    }
  }
  return frame;
}

void CheckText(const Text& text, std::vector<LayoutIssue>& out) {
  if (!text.isActiveAndEnabled() || text.text().empty() || text.color().a < 0.01f) return;
  const RectTransform* rect = text.rectTransform();
  // A text that is faded out or wholly masked away is not reported, whatever its size.
  if (!rect || Transparent(*rect) || VisibleBox(*rect).Empty()) return;
  const Rect r = rect->rect();
  const TextLayout& layout = text.layout();
  std::string why;
  // Only the first misfit is named: lost lines, then width, then height. Against a width of 100,
  // 100.6 passes as rounding, while 101.5 is reported as needing 102.
  if (layout.visibleLineCount < layout.lineCount)
    why = "shows " + std::to_string(layout.visibleLineCount) + " of " + std::to_string(layout.lineCount) + " lines";
  else if (layout.width > r.width + kTolerance)
    why = "needs " + ToString(std::ceil(layout.width)) + " wide, has " + ToString(r.width);
  else if (layout.height > r.height + kTolerance)
    why = "needs " + ToString(std::ceil(layout.height)) + " high, has " + ToString(r.height);
  if (!why.empty())
    out.push_back({LayoutIssueKind::TextDoesNotFit, PathOf(*rect),
                   "\"" + text.text() + "\" at " + std::to_string(layout.fontSize) + ": " + why});
}

// Adds at most two issues for an element: one for leaving the screen and one for the first covered
// point. Leaving the screen does not end the check, as the part still on screen can be covered as
// well.
void CheckPressable(const RectTransform& rect, const Frame& frame, std::vector<LayoutIssue>& out) {
  if (Transparent(rect)) return;
  const ScreenBox box = VisibleBox(rect);
  if (box.Empty()) return;
  const ScreenBox screen{{0, 0}, {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}};
  if (box.min.x < screen.min.x - kTolerance || box.min.y < screen.min.y - kTolerance ||
      box.max.x > screen.max.x + kTolerance || box.max.y > screen.max.y + kTolerance) {
    out.push_back({LayoutIssueKind::OffScreen, PathOf(rect),
                   "spans " + ToString(box.min.x) + "," + ToString(box.min.y) + " to " + ToString(box.max.x) + "," +
                       ToString(box.max.y) + " px"});
  }
  // From here on only the part on screen counts, so the sample points are places a finger can
  // reach.
  const ScreenBox onScreen = box.Intersect(screen);
  if (onScreen.Empty()) return;
  // A backdrop that catches taps beside its panel lies under that panel by design.
  const glm::vec2 covered = onScreen.max - onScreen.min;
  // On a 1000 by 2000 screen this leaves out elements that cover 1.8 million square pixels or
  // more.
  if (covered.x * covered.y >= 0.9f * screen.max.x * screen.max.y) return;
  // The centre and four points a quarter of the way in. Something that overlaps only the outer
  // strip of the element touches none of them and is not reported.
  const glm::vec2 points[] = {onScreen.At(0.5f, 0.5f), onScreen.At(0.25f, 0.25f), onScreen.At(0.75f, 0.25f),
                              onScreen.At(0.25f, 0.75f), onScreen.At(0.75f, 0.75f)};
  for (const glm::vec2 point : points) {
    const RaycastResult hit = EventSystem::Raycast(point);
    const GameObject* hitObject = hit.gameObject.Get();
    const std::string at = ToString(std::round(point.x)) + "," + ToString(std::round(point.y)) + " px";
    // A hit on a child, such as a button's label, counts as a hit on the element. No hit at all is
    // an issue too.
    if (!hitObject || !(hitObject == &rect.gameObject() || hitObject->transform().IsChildOf(rect))) {
      out.push_back(
          {LayoutIssueKind::Covered, PathOf(rect),
           "a tap at " + at + " reaches " + (hitObject ? PathOf(hitObject->transform()) : std::string("nothing"))});
      return;
    }
    // A text of something else drawn over it hides the button's face even when it takes no taps.
    const int own = frame.OrderOf(rect.gameObject());
    // Without a graphic of its own there is no drawing position to compare with, but the raycast
    // still runs for the remaining points.
    if (own < 0) continue;
    for (const InkBox& ink : frame.texts) {
      const Transform& t = ink.text->transform();
      // Skips texts drawn before the element, its own text and the labels inside it; only a
      // foreign text on top hides its face.
      if (ink.drawOrder <= own || &t == &rect || t.IsChildOf(rect)) continue;
      if (point.x < ink.box.min.x || point.x > ink.box.max.x || point.y < ink.box.min.y || point.y > ink.box.max.y)
        continue;
      out.push_back({LayoutIssueKind::Covered, PathOf(rect),
                     "at " + at + " the text \"" + ink.text->text() + "\" of " + PathOf(t) + " is drawn over it"});
      return;
    }
  }
}

void Walk(const Transform& t, const Frame& frame, std::vector<LayoutIssue>& out) {
  const GameObject& go = t.gameObject();
  // An inactive object ends the walk for everything below it.
  if (!go.activeInHierarchy()) return;
  if (const Text* text = go.GetComponent<Text>()) CheckText(*text, out);
  if (const auto* rect = dynamic_cast<const RectTransform*>(&t); rect && TakesTaps(go))
    CheckPressable(*rect, frame, out);
  for (std::size_t i = 0; i < t.childCount(); ++i) Walk(t.GetChild(i), frame, out);
}

/// Whether a tap at `point` lands on `go` or on something inside it: not when a popup's backdrop
/// or another screen lies over it there. Where nothing takes the tap, `go` is kept.
bool TapReaches(const GameObject& go, glm::vec2 point) {
  const RaycastResult hit = EventSystem::Raycast(point);
  const GameObject* top = hit.gameObject.Get();
  if (!top) return true;
  for (const Transform* t = &top->transform(); t; t = t->parent())
    if (&t->gameObject() == &go) return true;
  return false;
}

bool Overlaps(const ScreenBox& box, const Rect& r) {
  // The comparisons are strict, so areas that share only an edge do not overlap: 0 to 10 and 10 to
  // 20 are apart.
  return box.min.x < r.xMax() && r.xMin() < box.max.x && box.min.y < r.yMax() && r.yMin() < box.max.y;
}

// An empty `within` asks for the whole screen. With `reachable` an element is kept only if a tap
// at the centre of its shown part gets to it; without it, being visible is enough.
void CollectPressables(const Transform& t, const std::vector<Rect>& within, bool reachable, std::vector<Rect>& out) {
  const GameObject& go = t.gameObject();
  if (!go.activeInHierarchy()) return;
  if (const auto* rect = dynamic_cast<const RectTransform*>(&t); rect && TakesTaps(go) && !Transparent(*rect)) {
    const ScreenBox screen{{0, 0}, {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}};
    // The rectangle handed out is the shown part: a button half scrolled out of a mask gives only
    // the half that remains.
    const ScreenBox box = VisibleBox(*rect).Intersect(screen);
    const glm::vec2 size = box.max - box.min;
    // The raycast is the dear part: only elements that lie in one of the asked areas pay for it.
    const bool asked =
        within.empty() || std::any_of(within.begin(), within.end(), [&](const Rect& r) { return Overlaps(box, r); });
    // Empty() has to be tested first, because two negative sides would multiply to a positive
    // area. The limit for nearly full-screen elements holds only with `reachable`, so a backdrop
    // still appears in the list of visible ones.
    if (!box.Empty() && asked &&
        (!reachable ||
         (size.x * size.y < 0.9f * screen.max.x * screen.max.y && TapReaches(go, (box.min + box.max) * 0.5f))))
      out.push_back(Rect::MinMax(box.min, box.max));
  }
  // Children are visited even when the parent was not listed, and a parent comes before its
  // children in the result.
  for (std::size_t i = 0; i < t.childCount(); ++i) CollectPressables(t.GetChild(i), within, reachable, out);
}

const char* KindName(LayoutIssueKind kind) {
  switch (kind) {
    case LayoutIssueKind::TextDoesNotFit: return "text does not fit";
    case LayoutIssueKind::OffScreen: return "off screen";
    case LayoutIssueKind::Covered: return "covered";
  }
  return "?";
}

}  // namespace

std::vector<LayoutIssue> CheckLayout(const Transform& root) {
  std::vector<LayoutIssue> issues;
  // Collected once, before the walk, so that all elements are held against the same drawing order.
  // It keeps plain pointers to graphics and is used only within this call.
  const Frame frame = CollectFrame();
  Walk(root, frame, issues);
  return issues;
}

std::vector<Rect> PressableScreenRects(const Transform& root, const std::vector<Rect>& within) {
  std::vector<Rect> out;
  CollectPressables(root, within, true, out);
  return out;
}

std::vector<Rect> VisiblePressableScreenRects(const Transform& root) {
  std::vector<Rect> out;
  CollectPressables(root, {}, false, out);
  return out;
}

// One line per issue, each ended by a newline; no issues give an empty string.
std::string DescribeLayoutIssues(const std::vector<LayoutIssue>& issues) {
  std::string text;
  for (const LayoutIssue& issue : issues)
    text += std::string(KindName(issue.kind)) + ": " + issue.path + ": " + issue.detail + "\n";
  return text;
}

}  // namespace engine::ui
