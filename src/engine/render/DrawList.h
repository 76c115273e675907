// What one frame draws, as plain data: built by the engine, executed by a graphics backend.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

enum class BlendMode { Opaque, Alpha, Additive };

/// Stencil use of a command: masks write their shape, masked content draws only inside it.
enum class StencilMode { None, WriteMask, InsideMask, OutsideMask };

/// State every command carries.
struct DrawState {
  /// Screen rectangle in pixels (x, y from the bottom-left, width, height) outside which
  /// nothing is drawn; absent = no clipping.
  std::optional<glm::ivec4> scissor;
  StencilMode stencil = StencilMode::None;
  int stencilRef = 0;
  BlendMode blend = BlendMode::Alpha;
  bool depthTest = true;
  bool depthWrite = true;
};

/// A lit (or unlit) mesh drawn with a colour and an optional texture.
struct MeshCommand {
  DrawState state;
  std::shared_ptr<const Mesh> mesh;
  glm::mat4 model{1.0f};
  Color color = Color::White();
  std::shared_ptr<const Texture> texture;  // null = plain colour
  bool lit = true;
};

struct Vertex2D {
  glm::vec3 position;  // in the pass's world space (canvas units for overlay canvases)
  glm::vec2 uv;
  Color color;
};

/// Textured, vertex-coloured triangles: sprites, interface images, lines, trails, particles.
struct TriangleCommand {
  DrawState state;
  std::shared_ptr<const Texture> texture;  // null = white
  std::vector<Vertex2D> vertices;
  std::vector<std::uint32_t> indices;
};

/// One line of laid-out text in one colour; the backend rasterises it with the game font.
struct TextRun {
  std::string utf8;
  /// Top-left corner of the run's line box, in the space of `TextCommand::model`.
  glm::vec2 origin{0, 0};
  float fontSize = 32;  // pixels of that space
  Color color = Color::Black();
};

/// Text already laid out (wrapping, alignment, colour tags) by the engine.
struct TextCommand {
  DrawState state;
  glm::mat4 model{1.0f};  // from the runs' space (y grows downwards) to the pass's world space
  std::vector<TextRun> runs;
};

using DrawCommand = std::variant<MeshCommand, TriangleCommand, TextCommand>;

/// One camera's (or one overlay canvas's) drawing, in order.
struct RenderPass {
  std::string name;
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  /// Pixels: x, y from the bottom-left, width, height.
  glm::ivec4 viewport{0, 0, 0, 0};
  bool clearColor = false;
  bool clearDepth = true;
  Color clear = Color::Black();
  /// Direction the light shines along, in world space, for lit meshes.
  glm::vec3 lightDirection{-0.4f, -1.0f, 0.6f};
  Color ambient{0.45f, 0.45f, 0.5f, 1};
  std::vector<DrawCommand> commands;
};

struct DrawList {
  int screenWidth = 0;
  int screenHeight = 0;
  std::vector<RenderPass> passes;
};

}  // namespace engine
