// Canvas updates and canvas passes.
#include "engine/ui/UiSystem.h"

#include <cmath>
#include <string>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasCollector.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Registration ids; 0 stands for not registered.
int gProviderId = 0;
int gPreparerId = 0;

// Rounds outwards to whole pixels so that partly covered ones are kept: 10.3 to 20.2 becomes start
// 10 and width 11.
glm::ivec4 Scissor(const Rect& clip) {
  const int x0 = static_cast<int>(std::floor(clip.xMin()));
  const int y0 = static_cast<int>(std::floor(clip.yMin()));
  const int x1 = static_cast<int>(std::ceil(clip.xMax()));
  const int y1 = static_cast<int>(std::ceil(clip.yMax()));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

// Can be called again: the former registrations are removed first, so canvases are not drawn twice
// in a frame.
void Install() {
  Input::Install();
  if (gProviderId != 0) RenderPipeline::RemovePassProvider(gProviderId);
  gProviderId = RenderPipeline::AddPassProvider([](DrawList& frame) { AppendCanvasPasses(frame); });
  // Layout runs on frames that are not drawn too (headless): taps and game code read the rects.
  if (gPreparerId != 0) RenderPipeline::RemoveFramePreparer(gPreparerId);
  gPreparerId = RenderPipeline::AddFramePreparer([] { UpdateCanvases(); });
}

void Uninstall() {
  if (gProviderId != 0) RenderPipeline::RemovePassProvider(gProviderId);
  // Cleared so that a second call, or a later Install, does not remove an id that is already gone.
  gProviderId = 0;
  if (gPreparerId != 0) RenderPipeline::RemoveFramePreparer(gPreparerId);
  gPreparerId = 0;
}

// Root canvases are placed before the layouts are rebuilt, so the layouts work from this frame's
// root sizes.
void UpdateCanvases() {
  for (Canvas* root : Canvas::RootCanvases()) {
    Handle<Canvas> keep(root);
    if (Canvas* c = keep.Get()) c->UpdateRootPlacement();
  }
  LayoutRebuilder::RebuildDirty();
}

void AppendCanvasPasses(DrawList& frame) {
  // Done here as well as in the frame preparer, so drawing does not depend on the preparer having
  // run.
  UpdateCanvases();
  const int width = Screen::width(), height = Screen::height();
  for (const CanvasBatch& batch : CanvasCollector::Collect()) {
    RenderPass pass;
    pass.name = "Canvas " + std::string(batch.canvas->name());
    // Keeps the picture of the earlier passes, over which the canvas is drawn.
    pass.clearColor = false;
    pass.clearDepth = false;
    // With a camera the canvas is drawn through that camera's view; without one, a unit is a pixel
    // and the origin is the lower left corner of the screen.
    if (batch.camera) {
      pass.view = batch.camera->worldToCameraMatrix();
      pass.projection = batch.camera->projectionMatrix();
      pass.viewport = batch.camera->pixelRect();
    } else {
      pass.projection =
          glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -10000.0f, 10000.0f);
      pass.viewport = {0, 0, width, height};
    }
    for (const CollectedGraphic& cg : batch.graphics) {
      if (!cg.visible || cg.alpha <= 0) continue;
      GraphicDrawContext ctx;
      ctx.model = cg.graphic->transform().localToWorldMatrix();
      ctx.alpha = cg.alpha;
      ctx.state.blend = BlendMode::Alpha;
      // Only world-space canvases can be hidden by nearer objects. No graphic writes depth, so
      // those of one canvas cover each other in command order.
      ctx.state.depthTest = batch.mode == RenderMode::WorldSpace;
      ctx.state.depthWrite = false;
      if (cg.clip) {
        // An empty clip area hides the graphic altogether, while a graphic without a clip gets no
        // scissor.
        if (cg.clip->width <= 0 || cg.clip->height <= 0) continue;
        ctx.state.scissor = Scissor(*cg.clip);
      }
      cg.graphic->AppendDrawCommands(pass.commands, ctx);
    }
    // Passes are added in the collector's order, and a batch with nothing visible still adds its
    // empty pass.
    frame.passes.push_back(std::move(pass));
  }
}

}  // namespace engine::ui
