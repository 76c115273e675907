// How a renderer's surface looks: colour, optional texture, lighting and draw queue.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

/// Shared through std::shared_ptr by every renderer that uses it; a renderer's `material()`
/// makes its own copy first (see Renderer). Named properties ("_Color", "_WaveHeight") are
/// what property blocks override; "_Color" is the same value as `color()`.
class Material {
 public:
  /// Render queues below this draw opaque; from it on they sort with sprites, alpha-blended.
  static constexpr int kTransparentQueue = 2500;
  static constexpr int kGeometryQueue = 2000;
  static constexpr int kTransparentDefaultQueue = 3000;

  explicit Material(std::string name = "Material", Color color = Color::White());
  /// A copy named "<name> (Instance)", as per-renderer instances are named.
  static std::shared_ptr<Material> InstanceOf(const Material& source);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  /// Null = plain colour.
  const std::shared_ptr<Texture>& mainTexture() const { return texture_; }
  void SetMainTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
  /// Lit by the pass's light (meshes only). Default true.
  bool lit() const { return lit_; }
  void SetLit(bool lit) { lit_ = lit; }
  /// Draw queue; default kGeometryQueue (opaque).
  int renderQueue() const { return renderQueue_; }
  void SetRenderQueue(int queue) { renderQueue_ = queue; }
  bool isTransparent() const { return renderQueue_ >= kTransparentQueue; }
  /// Blending of transparent draws (lines, trails, particles, transparent meshes). Default Alpha.
  BlendMode blendMode() const { return blend_; }
  void SetBlendMode(BlendMode mode) { blend_ = mode; }

  /// Named colour property; "_Color" is `color()`.
  void SetColor(std::string_view property, Color value);
  /// The named colour, or white when the material has none.
  Color GetColor(std::string_view property) const;
  void SetFloat(std::string_view property, float value);
  /// The named float, or 0 when the material has none.
  float GetFloat(std::string_view property) const;
  bool HasProperty(std::string_view property) const;

  /// Whether this material is a per-renderer instance made by InstanceOf.
  bool isInstance() const { return instance_; }

 private:
  std::string name_;
  Color color_;
  std::shared_ptr<Texture> texture_;
  bool lit_ = true;
  int renderQueue_ = kGeometryQueue;
  BlendMode blend_ = BlendMode::Alpha;
  bool instance_ = false;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
};

}  // namespace engine
