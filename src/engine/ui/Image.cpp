// Interface image geometry and sizes.
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Turns the image's settings, sprite and rectangle into a mesh to draw and into sizes for layout.
// AppendDrawCommands asks CurrentMesh, which compares the present inputs with those of its cached
// mesh and calls BuildMesh only when they differ. BuildMesh then picks an ImageGeometry routine by
// image type. Sizes go through pixelsPerUnit; a new sprite can change them, so it marks the layout
// dirty.
void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
  if (sprite_ == sprite) return;
  sprite_ = std::move(sprite);
  SetLayoutDirty();
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

// A 200-ppu sprite on a canvas with reference 100 gives 2, so 64 sprite pixels span 32 units. A
// missing sprite or canvas counts as 100.
float Image::pixelsPerUnit() const {
  const float spritePpu = sprite_ ? sprite_->pixelsPerUnit : 100.0f;
  const Canvas* c = canvas();
  const float reference = c ? c->referencePixelsPerUnit() : 100.0f;
  return spritePpu / reference;
}

glm::vec2 Image::NativeSize() const {
  if (!sprite_) return {0, 0};
  return glm::vec2(sprite_->rect.z, sprite_->rect.w) / pixelsPerUnit();
}

float Image::preferredWidth() const {
  if (!sprite_) return 0;
  // A sliced image can shrink until only its borders are left, so it asks for left plus right
  // alone.
  if (type_ == ImageType::Sliced) return (sprite_->border.x + sprite_->border.z) / pixelsPerUnit();
  return NativeSize().x;
}

float Image::preferredHeight() const {
  if (!sprite_) return 0;
  if (type_ == ImageType::Sliced) return (sprite_->border.y + sprite_->border.w) / pixelsPerUnit();
  return NativeSize().y;
}

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !sprite_) return;
  const glm::vec2 size = NativeSize();
  // The anchors must meet first: the size delta is then the whole size, not an addition to a
  // stretched span.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(size);
}

UiMesh Image::BuildMesh() const {
  RectTransform* rt = rectTransform();
  if (!rt) return {};
  const Rect r = rt->rect();
  const Color c = EffectiveColor();
  const glm::vec4 uv = sprite_ ? sprite_->uv() : glm::vec4(0, 0, 1, 1);
  const glm::vec2 size = NativeSize();
  switch (type_) {
    case ImageType::Simple: return ImageGeometry::Simple(r, uv, c, preserveAspect_ && sprite_, size, rt->pivot());
    case ImageType::Sliced: {
      if (!sprite_ || sprite_->border == glm::vec4(0)) return ImageGeometry::Simple(r, uv, c);
      const float tw = sprite_->texture ? static_cast<float>(sprite_->texture->width()) : sprite_->rect.z;
      const float th = sprite_->texture ? static_cast<float>(sprite_->texture->height()) : sprite_->rect.w;
      const glm::vec4 b = sprite_->border;  // pixels: left, bottom, right, top
      // uv.y is the top row: the top border moves it down, the bottom border moves uv.w up.
      const glm::vec4 inner(uv.x + b.x / tw, uv.y + b.w / th, uv.z - b.z / tw, uv.w - b.y / th);
      return ImageGeometry::Sliced(r, uv, inner, b / pixelsPerUnit(), c, fillCenter_);
    }
    case ImageType::Filled: {
      // Fitting comes before filling, so the amount is a share of the fitted picture, not of the
      // whole rectangle.
      const Rect fr = preserveAspect_ && sprite_ ? ImageGeometry::FitAspect(r, size, rt->pivot()) : r;
      return ImageGeometry::Filled(fr, uv, c, fillMethod_, fillOrigin_, fillAmount_, fillClockwise_);
    }
  }
  return {};
}

const UiMesh& Image::CurrentMesh() const {
  RectTransform* rt = rectTransform();
  if (!rt) {
    meshBuilt_ = false;
    mesh_ = {};
    return mesh_;
  }
  // The values follow the field order of MeshInputs. Anything more that BuildMesh comes to read
  // has to join them, or a change to it would leave the old mesh on screen.
  const MeshInputs inputs{rt->rect(),  EffectiveColor(), sprite_.get(), type_,           fillMethod_, fillOrigin_,
                          fillAmount_, fillClockwise_,   fillCenter_,   preserveAspect_, rt->pivot(), pixelsPerUnit()};
  if (!meshBuilt_ || !(inputs == meshInputs_)) {
    mesh_ = BuildMesh();
    meshInputs_ = inputs;
    meshBuilt_ = true;
  }
  return mesh_;
}

void Image::AppendDrawCommands(std::vector<DrawCommand>& out, const GraphicDrawContext& context) const {
  const UiMesh& mesh = CurrentMesh();
  AppendTriangles(out, context, sprite_ ? sprite_->texture : nullptr, mesh.vertices, mesh.indices);
}

}  // namespace engine::ui
