// An interface image: a sprite (or plain colour) drawn simple, nine-sliced or filled.
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayout.h"
#include "engine/ui/ImageGeometry.h"

namespace engine::ui {

enum class ImageType { Simple, Sliced, Filled };

/// Draws its sprite over its rectangle; without a sprite, a plain rectangle of its colour.
/// Sizes: one sprite pixel is 1 / (sprite.pixelsPerUnit / canvas.referencePixelsPerUnit)
/// canvas units, so a 100-ppu sprite maps pixel for unit.
class Image : public Graphic, public ILayoutElement {
 public:
  Image() = default;

  /// Default none (a plain rectangle).
  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite);
  /// Default Simple.
  ImageType type() const { return type_; }
  void SetType(ImageType type) { type_ = type; }
  /// Default Radial360.
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  /// One of the Origin* enums of the fill method, as an int. Default 0.
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  /// 0..1 (clamped). Default 1.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  /// Radial direction on screen. Default true.
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
  /// Sliced: draw the middle. Default true.
  bool fillCenter() const { return fillCenter_; }
  void SetFillCenter(bool fill) { fillCenter_ = fill; }
  /// Simple and filled: keep the sprite's aspect inside the rectangle. Default false.
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

  /// Sprite pixels per canvas unit.
  float pixelsPerUnit() const;
  /// Resizes the rectangle to the sprite's size in canvas units (nothing without a sprite).
  void SetNativeSize();
  /// The local mesh this image draws now, in its rectangle's space.
  UiMesh BuildMesh() const;

  void AppendDrawCommands(std::vector<DrawCommand>& out, const GraphicDrawContext& context) const override;

  // ILayoutElement: the sprite's size (the borders for sliced images).
  float minWidth() const override { return 0; }
  float preferredWidth() const override;
  float flexibleWidth() const override { return -1; }
  float minHeight() const override { return 0; }
  float preferredHeight() const override;
  float flexibleHeight() const override { return -1; }

 private:
  glm::vec2 NativeSize() const;

  /// Everything the mesh is made from; the mesh is kept until one of these changes.
  struct MeshInputs {
    Rect rect;
    Color color;
    const Sprite* sprite = nullptr;  // sprites are immutable, so the pointer names the content
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool fillCenter = true;
    bool preserveAspect = false;
    glm::vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 1;
    friend bool operator==(const MeshInputs&, const MeshInputs&) = default;
  };
  /// The mesh BuildMesh would make now, rebuilt only when its inputs changed since the last call.
  const UiMesh& CurrentMesh() const;

  mutable UiMesh mesh_;
  mutable MeshInputs meshInputs_;
  mutable bool meshBuilt_ = false;

  std::shared_ptr<const Sprite> sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  float fillAmount_ = 1;
  bool fillClockwise_ = true;
  bool fillCenter_ = true;
  bool preserveAspect_ = false;
};

}  // namespace engine::ui
