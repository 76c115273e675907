// Graphic basics and triangle batching.
#include "engine/ui/Graphic.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Color Graphic::EffectiveColor() const {
  Color c = color_ * tint_;
  c.a *= crossFadeAlpha_;
  return c;
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

Canvas* Graphic::canvas() const {
  // Which canvas is nearest changes only with a re-parent, a new or freed object, or a canvas
  // being enabled or disabled (which object activation also causes).
  const std::uint64_t hierarchy = Engine::Instance().hierarchyVersion();
  const std::uint64_t epoch = Canvas::enableEpoch();
  if (hierarchy == canvasHierarchy_ && epoch == canvasEpoch_) return canvas_.Get();
  Canvas* found = nullptr;
  for (const GameObject* go = &gameObject(); go && !found; go = go->parent()) found = Canvas::EnabledOn(*go);
  canvas_ = Handle<Canvas>(found);
  canvasHierarchy_ = hierarchy;
  canvasEpoch_ = epoch;
  return found;
}

void Graphic::SetLayoutDirty() {
  if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void Graphic::Awake() {
  if (!rectTransform())
    Log::Warning("Graphic on '" + std::string(name()) + "': the object has no RectTransform; it draws nothing");
}

void Graphic::OnEnable() { SetLayoutDirty(); }
void Graphic::OnDisable() { SetLayoutDirty(); }

void Graphic::AppendTriangles(std::vector<DrawCommand>& out, const GraphicDrawContext& context,
                              std::shared_ptr<const Texture> texture, const std::vector<Vertex2D>& vertices,
                              const std::vector<std::uint32_t>& indices) {
  if (vertices.empty() || indices.empty()) return;
  // The local vertices stay as they are (an image keeps its mesh across frames); placed copies go out.
  const auto place = [&context](std::vector<Vertex2D>& to, const std::vector<Vertex2D>& from) {
    to.reserve(to.size() + from.size());
    for (Vertex2D v : from) {
      v.position = glm::vec3(context.model * glm::vec4(v.position, 1.0f));
      v.color.a *= context.alpha;
      to.push_back(v);
    }
  };
  // Merging keeps one command per run of images sharing a texture (an atlas) and a clip.
  if (!out.empty()) {
    if (auto* last = std::get_if<TriangleCommand>(&out.back());
        last && last->texture == texture && last->state.scissor == context.state.scissor &&
        last->state.stencil == context.state.stencil && last->state.blend == context.state.blend &&
        last->state.depthTest == context.state.depthTest) {
      const auto base = static_cast<std::uint32_t>(last->vertices.size());
      place(last->vertices, vertices);
      last->indices.reserve(last->indices.size() + indices.size());
      for (std::uint32_t i : indices) last->indices.push_back(base + i);
      return;
    }
  }
  TriangleCommand cmd;
  cmd.state = context.state;
  cmd.texture = std::move(texture);
  place(cmd.vertices, vertices);
  cmd.indices = indices;
  out.emplace_back(std::move(cmd));
}

}  // namespace engine::ui
