// Frame cost of the OpenGL device on a busy screen: 500 interface quads with text over 200 lit
// meshes in a 720×1280 window. Needs a display (`xvfb-run -a`); skips without one.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/backend/sdl/FontServices.h"
#include "engine/backend/sdl/GlGraphicsDevice.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"

namespace {

constexpr int kWidth = 720, kHeight = 1280;

// Builds a cube of side 1 centred on the origin, with 24 vertices and 36 indices. Corners are not
// shared between faces, because each face needs its own normal and texture coordinates.
std::shared_ptr<engine::Mesh> MakeCube() {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = "bench cube";
  const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const glm::vec3& n : normals) {
    // u must not be parallel to n, or the cross product below would be zero. The top and bottom
    // faces therefore use the x axis and the others the y axis.
    const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    const glm::vec3 v = glm::cross(n, u);
    // Taken before the four corners are added, so the indices point at this face's own vertices:
    // the second face has base 4 and gets 4, 5, 6, 4, 6, 7.
    const auto base = static_cast<std::uint32_t>(mesh->positions.size());
    for (glm::vec2 c : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
      // For the face with normal (0,0,1), u is (0,1,0) and v is (-1,0,0), so corner (-1,-1) lands
      // at (0.5,-0.5,0.5). As u × v equals n, the corners run counter-clockwise seen from outside.
      mesh->positions.push_back(0.5f * (n + c.x * u + c.y * v));
      mesh->normals.push_back(n);
      mesh->uvs.push_back(c * 0.5f + 0.5f);
    }
    mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  return mesh;
}

// A town of 200 lit cubes under a perspective camera, then an interface canvas in pixels:
// 500 panels (each its own command, as interface images are) and a label on every fifth.
engine::DrawList BuildFrame(const std::shared_ptr<engine::Mesh>& cube, const std::shared_ptr<engine::Texture>& panel) {
  engine::DrawList list;
  list.screenWidth = kWidth;
  list.screenHeight = kHeight;

  engine::RenderPass world;
  world.name = "world";
  world.viewport = {0, 0, kWidth, kHeight};
  world.clearColor = true;
  world.clear = engine::Color(0.5f, 0.7f, 0.9f, 1);
  world.projection = glm::perspective(glm::radians(50.0f), float(kWidth) / kHeight, 0.3f, 200.0f);
  world.view = glm::lookAt(glm::vec3(0, 18, -22), glm::vec3(0, 0, 4), glm::vec3(0, 1, 0));
  for (int i = 0; i < 200; ++i) {
    engine::MeshCommand m;
    m.state.blend = engine::BlendMode::Opaque;
    m.mesh = cube;
    // Rows of 14 cubes, 1.6 apart and centred on x = 0: cube 0 stands at (-10.4, -6) and cube 199
    // at (-5.6, 16.4), in a last row of four.
    const float x = float(i % 14) * 1.6f - 10.4f, z = float(i / 14) * 1.6f - 6.0f;
    // The scale applies before the translation, so it stretches the cube about its own centre and
    // does not move it. Heights run from 1 to 2.6.
    m.model = glm::scale(glm::translate(glm::mat4(1), {x, 0.5f, z}), glm::vec3(1, 1.0f + float(i % 5) * 0.4f, 1));
    m.color = engine::Color(0.4f + float(i % 3) * 0.2f, 0.6f, 0.3f + float(i % 7) * 0.1f, 1);
    world.commands.emplace_back(std::move(m));
  }
  list.passes.push_back(std::move(world));

  engine::RenderPass ui;
  ui.name = "canvas";
  ui.viewport = {0, 0, kWidth, kHeight};
  // One unit is one pixel, with the origin at the bottom-left and y pointing up.
  ui.projection = glm::ortho(0.0f, float(kWidth), 0.0f, float(kHeight), -1.0f, 1.0f);
  for (int i = 0; i < 500; ++i) {
    // Ten columns of 72 and fifty rows of 25.6 fill the 720 by 1280 window exactly; changing the
    // panel count or the window size breaks that fit.
    const float x = float(i % 10) * 72.0f, y = float(i / 10) * 25.6f;
    engine::TriangleCommand q;
    // With neither depth test nor depth write, panels and labels are layered by the order of their
    // commands, so each label is added after its panel.
    q.state.depthTest = false;
    q.state.depthWrite = false;
    // Textured and plain panels alternate, so neighbouring panels never share the same texture
    // setting.
    q.texture = (i % 2) ? panel : nullptr;
    const engine::Color c(1, 1, 1, 0.85f);
    q.vertices = {{{x + 2, y + 2, 0}, {0, 1}, c},
                  {{x + 70, y + 2, 0}, {1, 1}, c},
                  {{x + 70, y + 24, 0}, {1, 0}, c},
                  {{x + 2, y + 24, 0}, {0, 0}, c}};
    q.indices = {0, 1, 2, 0, 2, 3};
    ui.commands.emplace_back(std::move(q));
    if (i % 5 == 0) {
      engine::TextCommand t;
      t.state.depthTest = false;
      t.state.depthWrite = false;
      // The -1 turns the text's y axis over against the canvas, where y points up: a local y of 10
      // lands 10 pixels below y + 23.
      t.model = glm::scale(glm::translate(glm::mat4(1), {x + 6, y + 23, 0}), {1, -1, 1});
      engine::TextRun run;
      run.utf8 = "Gold " + std::to_string(i * 37);
      run.fontSize = 16;
      run.color = engine::Color::Black();
      t.runs.push_back(std::move(run));
      ui.commands.emplace_back(std::move(t));
    }
  }
  list.passes.push_back(std::move(ui));
  return list;
}

void BM_RenderBench_UiAndMeshesFrame(benchmark::State& state) {
  std::string error;
  // Without a display the benchmark reports itself as skipped, with the reason, instead of trying
  // to open a window.
  if (!engine::sdl::SdlWindow::DisplayAvailable(&error)) {
    state.SkipWithError(("skipped: " + error + "; run under xvfb-run -a").c_str());
    return;
  }
  engine::sdl::SdlWindow::Settings settings;
  settings.width = kWidth;
  settings.height = kHeight;
  settings.vsync = false;  // measure drawing, not the display's refresh
  settings.resizable = false;
  auto window = engine::sdl::SdlWindow::Open(settings, error);
  if (!window) {
    state.SkipWithError(("skipped: " + error).c_str());
    return;
  }
  // Obtained through the window, so it is used only before window.reset() below.
  engine::sdl::GlGraphicsDevice& device = *window->device();
  engine::Image panelImage(16, 16, engine::Color(0.9f, 0.8f, 0.6f, 1));
  auto panel = std::make_shared<engine::Texture>("panel", panelImage);
  // Built once and outside the timed loop, so the result covers rendering the list and not putting
  // it together.
  const engine::DrawList frame = BuildFrame(MakeCube(), panel);
  device.Render(frame);  // first uploads and text rasterising are not what a frame costs
  for (auto _ : state) {
    device.Render(frame);
    device.Finish();  // drawing is asynchronous: count the frame once it is really drawn
  }
  // Read while the window still exists. The draw calls are those of the last frame, and the
  // drawable size can differ from the requested one on a high-density display.
  state.counters["drawCalls"] = device.lastFrameStats().drawCalls;
  state.counters["drawable_w"] = window->drawableSize().x;
  state.counters["drawable_h"] = window->drawableSize().y;
  window.reset();
  engine::Screen::Reset();
}
// Real time is used because waiting for the graphics card to finish takes little CPU time and
// would otherwise hardly count.
BENCHMARK(BM_RenderBench_UiAndMeshesFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
