// Base of everything a canvas draws: colour, raycast target, and the draw commands it makes.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/DrawList.h"

namespace engine::ui {

class Canvas;
class RectTransform;

/// What a canvas tells a graphic when it draws it. Valid for the call only.
struct GraphicDrawContext {
  /// From the graphic's local space to the pass's world space.
  glm::mat4 model{1.0f};
  /// Canvas-group alpha (and any other multiplier) applied on top of the graphic's colour.
  float alpha = 1;
  DrawState state;
};

/// Needs a RectTransform on its object and a Canvas above it. One graphic per object.
/// Colour drawn = color × tint × crossFadeAlpha (alpha) × canvas-group alpha.
class Graphic : public Component {
 public:
  Graphic() = default;

  /// Default white (texts default to dark grey).
  Color color() const { return color_; }
  virtual void SetColor(Color color) { color_ = color; }
  /// Whether raycasts (taps) can hit it. Default true.
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }
  /// Colour multiplier of a selectable's transition. Default white.
  Color tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }
  /// Alpha multiplier of a toggle's checkmark. Default 1.
  float crossFadeAlpha() const { return crossFadeAlpha_; }
  void SetCrossFadeAlpha(float alpha) { crossFadeAlpha_ = alpha; }
  /// color × tint × crossFadeAlpha.
  Color EffectiveColor() const;

  /// The object's RectTransform, or null (logged once at Awake).
  RectTransform* rectTransform() const;
  /// The nearest enabled canvas above (or on) this object, or null.
  Canvas* canvas() const;

  /// Whether a point in local space inside the rectangle counts as a hit. Default yes.
  virtual bool IsRaycastLocationValid(glm::vec2 /*localPoint*/) const { return true; }
  /// Appends this graphic's commands; consecutive triangles of one texture and state merge.
  virtual void AppendDrawCommands(std::vector<DrawCommand>& out, const GraphicDrawContext& context) const = 0;
  /// Queues the layout this graphic's size belongs to (its text or sprite changed).
  void SetLayoutDirty();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  /// Transforms local vertices by the context's model and appends them as triangles.
  static void AppendTriangles(std::vector<DrawCommand>& out, const GraphicDrawContext& context,
                              std::shared_ptr<const Texture> texture, const std::vector<Vertex2D>& vertices,
                              const std::vector<std::uint32_t>& indices);

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  float crossFadeAlpha_ = 1;
  bool raycastTarget_ = true;
  mutable Handle<Canvas> canvas_;
  mutable std::uint64_t canvasHierarchy_ = 0;  // engine hierarchy version canvas_ was found at
  mutable std::uint64_t canvasEpoch_ = 0;      // canvas enable epoch canvas_ was found at
};

}  // namespace engine::ui
