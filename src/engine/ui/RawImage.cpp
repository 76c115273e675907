// Raw texture quads.
#include "engine/ui/RawImage.h"

#include "engine/ui/ImageGeometry.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void RawImage::AppendDrawCommands(std::vector<DrawCommand>& out, const GraphicDrawContext& context) const {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  // Image rows run top to bottom, so the bottom of uvRect is the larger v.
  const glm::vec4 uv(uvRect_.xMin(), 1.0f - uvRect_.yMax(), uvRect_.xMax(), 1.0f - uvRect_.yMin());
  UiMesh mesh = ImageGeometry::Simple(rt->rect(), uv, EffectiveColor());
  AppendTriangles(out, context, texture_, std::move(mesh.vertices), mesh.indices);
}

}  // namespace engine::ui
