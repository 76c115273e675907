// The interface's place in the frame: canvas updates before raycasts and drawing, canvas passes.
#pragma once

#include "engine/render/DrawList.h"

namespace engine::ui {

/// Adds one pass per canvas to every frame through RenderPipeline::AddPassProvider (after the
/// cameras' passes) and installs Input's BeginFrame hook; Runtime::Start calls it for runs with
/// the interface (after a RenderPipeline::Reset, call it again). Calling twice keeps one provider.
void Install();
void Uninstall();

/// Root canvas placement (screen size and scalers) and every pending layout. Runs before the
/// event system's raycasts and before drawing; cheap when nothing changed.
void UpdateCanvases();

/// Appends the canvas passes of this frame, in drawing order: overlay passes use an
/// orthographic projection over the screen in pixels (a root overlay canvas maps canvas units
/// to pixels by its scale factor); camera canvases use their camera's view, projection and
/// viewport; world-space canvases their camera's (or the main camera's), with depth testing
/// against what is already drawn. Triangles carry vertex colours × canvas-group alpha; masks
/// set scissors in screen pixels.
void AppendCanvasPasses(DrawList& frame);

}  // namespace engine::ui
