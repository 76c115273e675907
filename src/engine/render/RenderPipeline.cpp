// Frame building: camera passes, sorting, masks and pass providers.
#include "engine/render/RenderPipeline.h"

#include <algorithm>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteMask.h"

namespace engine {
namespace {

struct Provider {
  int id;
  int order;
  RenderPipeline::PassProvider fn;
};

struct Preparer {
  int id;
  std::function<void()> fn;
};

struct PipelineState {
  int hookId = 0;
  std::shared_ptr<GraphicsDevice> device;
  std::vector<Provider> providers;
  std::vector<Preparer> preparers;
  bool keepWithoutDevice = false;
  int nextProvider = 1;
  DrawList last;
  glm::vec3 lightDirection = RenderPass{}.lightDirection;
  Color ambient = RenderPass{}.ambient;
  bool deviceFailed = false;
};

PipelineState& State() {
  static PipelineState* state = new PipelineState();  // lives for the whole process
  return *state;
}

/// One step of a sort key: a sorting group, or the renderer itself at the innermost step.
struct SortLevel {
  int layer = 0;
  int order = 0;
  float distance = 0;
  int sequence = 0;  // enable order; unique per unit, so groups never interleave
};

bool Before(const SortLevel& a, const SortLevel& b) {
  if (a.layer != b.layer) return a.layer < b.layer;
  if (a.order != b.order) return a.order < b.order;
  if (a.distance != b.distance) return a.distance > b.distance;
  return a.sequence < b.sequence;
}

struct SortedItem {
  std::vector<SortLevel> key;
  std::vector<DrawCommand> commands;
  SpriteMaskInteraction interaction = SpriteMaskInteraction::None;
  int layerId = 0;
  int order = 0;
};

struct MaskGroup {
  const SpriteMask* mask;  // the first mask of the range, valid while the pass is built
  int ref;
};

DrawState& StateOf(DrawCommand& command) {
  return std::visit([](auto& c) -> DrawState& { return c.state; }, command);
}

RenderView ViewOf(const Camera& camera) {
  const Transform& t = camera.transform();
  RenderView view;
  view.position = t.position();
  view.forward = glm::normalize(t.forward());
  view.right = glm::normalize(t.right());
  view.up = glm::normalize(t.up());
  view.orthographic = camera.orthographic();
  return view;
}

}  // namespace

void RenderPipeline::Install() {
  PipelineState& s = State();
  if (s.hookId != 0) Engine::Instance().RemoveHook(s.hookId);
  s.hookId = Engine::Instance().AddHook(FramePhase::Render, [] { RenderFrame(); });
}

void RenderPipeline::Uninstall() {
  PipelineState& s = State();
  if (s.hookId != 0) Engine::Instance().RemoveHook(s.hookId);
  s.hookId = 0;
}

void RenderPipeline::SetDevice(std::shared_ptr<GraphicsDevice> device) {
  State().device = std::move(device);
  State().deviceFailed = false;
}

std::shared_ptr<GraphicsDevice> RenderPipeline::Device() { return State().device; }

int RenderPipeline::AddPassProvider(PassProvider provider, int order) {
  PipelineState& s = State();
  const int id = s.nextProvider++;
  s.providers.push_back({id, order, std::move(provider)});
  std::stable_sort(s.providers.begin(), s.providers.end(),
                   [](const Provider& a, const Provider& b) { return a.order < b.order; });
  return id;
}

void RenderPipeline::RemovePassProvider(int id) {
  auto& p = State().providers;
  p.erase(std::remove_if(p.begin(), p.end(), [id](const Provider& x) { return x.id == id; }), p.end());
}

int RenderPipeline::AddFramePreparer(std::function<void()> preparer) {
  PipelineState& s = State();
  const int id = s.nextProvider++;
  s.preparers.push_back({id, std::move(preparer)});
  return id;
}

void RenderPipeline::RemoveFramePreparer(int id) {
  auto& p = State().preparers;
  p.erase(std::remove_if(p.begin(), p.end(), [id](const Preparer& x) { return x.id == id; }), p.end());
}

void RenderPipeline::KeepFramesWithoutDevice(bool keep) { State().keepWithoutDevice = keep; }

void RenderPipeline::SetLight(glm::vec3 direction, Color ambient) {
  State().lightDirection = direction;
  State().ambient = ambient;
}

RenderPass RenderPipeline::BuildCameraPass(const Camera& camera) {
  RenderPass pass;
  BuildCameraPassInto(camera, pass);
  return pass;
}

void RenderPipeline::BuildCameraPassInto(const Camera& camera, RenderPass& pass) {
  // The previous frame's pass: its command list keeps its room, so a frame adds no allocation
  // for it once the town's size is reached.
  pass.commands.clear();
  pass.name = std::string(camera.gameObject().name());
  pass.view = camera.worldToCameraMatrix();
  pass.projection = camera.projectionMatrix();
  pass.viewport = camera.pixelRect();
  const CameraClearFlags flags = camera.clearFlags();
  pass.clearColor = flags == CameraClearFlags::Skybox || flags == CameraClearFlags::SolidColor;
  pass.clearDepth = flags != CameraClearFlags::Nothing;
  pass.clear = camera.backgroundColor();
  pass.lightDirection = State().lightDirection;
  pass.ambient = State().ambient;

  const RenderView view = ViewOf(camera);
  // Opaque meshes go straight into the pass, in renderer order, with their queues beside them.
  std::vector<int> opaqueQueues;
  std::vector<SortedItem> sorted;
  std::vector<std::pair<const SpriteMask*, std::vector<DrawCommand>>> masks;
  std::map<std::uint32_t, int> groupSequence;  // by object slot: a group's sequence this pass
  int sequence = 0;

  RenderOutput out;  // reused: its vectors keep their room from renderer to renderer
  std::vector<const SortingGroup*> groups;
  for (Renderer* renderer : Renderer::ActiveRenderers()) {
    if (!camera.DrawsLayer(renderer->gameObject().layer())) continue;
    out.opaque.clear();
    out.transparent.clear();
    renderer->BuildCommands(view, out);
    for (auto& o : out.opaque) {
      opaqueQueues.push_back(o.queue);
      pass.commands.emplace_back(std::move(o.command));
    }
    if (out.transparent.empty()) continue;
    if (const auto* mask = dynamic_cast<const SpriteMask*>(renderer)) {
      masks.emplace_back(mask, std::move(out.transparent));
      continue;
    }
    SortedItem item;
    // Sorting groups from the outermost down, then the renderer itself.
    groups.clear();
    for (const Transform* t = &renderer->transform(); t; t = t->parent()) {
      if (const auto* g = t->gameObject().GetComponent<SortingGroup>(); g && g->isActiveAndEnabled())
        groups.push_back(g);
    }
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
      const SortingGroup* g = *it;
      auto [slot, added] = groupSequence.try_emplace(g->id().index, sequence);
      if (added) ++sequence;
      item.key.push_back({SortingLayers::OrderOf(g->sortingLayerID()), g->sortingOrder(),
                          view.SortDistance(g->transform().position()), slot->second});
    }
    item.key.push_back({SortingLayers::OrderOf(renderer->sortingLayerID()), renderer->sortingOrder(),
                        view.SortDistance(renderer->transform().position()), sequence++});
    item.commands = std::move(out.transparent);
    item.interaction = renderer->maskInteraction();
    item.layerId = renderer->sortingLayerID();
    item.order = renderer->sortingOrder();
    sorted.push_back(std::move(item));
  }

  // Nearly every mesh is in the one geometry queue: an ordered list needs no sort. Otherwise a
  // stable sort of their positions by queue, then the commands moved into that order.
  if (!std::is_sorted(opaqueQueues.begin(), opaqueQueues.end())) {
    std::vector<std::size_t> order(opaqueQueues.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&opaqueQueues](std::size_t a, std::size_t b) { return opaqueQueues[a] < opaqueQueues[b]; });
    std::vector<DrawCommand> ordered;
    ordered.reserve(order.size());
    for (std::size_t i : order) ordered.push_back(std::move(pass.commands[i]));
    for (std::size_t i = 0; i < ordered.size(); ++i) pass.commands[i] = std::move(ordered[i]);
  }

  // Masks of one range share a stencil ref; each writes its shape before anything masked draws.
  std::vector<MaskGroup> maskGroups;
  for (auto& [mask, commands] : masks) {
    int ref = 0;
    for (const MaskGroup& g : maskGroups)
      if (g.mask->SameRange(*mask)) ref = g.ref;
    if (ref == 0) {
      ref = static_cast<int>(maskGroups.size()) + 1;
      maskGroups.push_back({mask, ref});
    }
    for (auto& c : commands) {
      StateOf(c).stencilRef = ref;
      pass.commands.push_back(std::move(c));
    }
  }

  const auto byKey = [](const SortedItem& a, const SortedItem& b) {
    return std::lexicographical_compare(a.key.begin(), a.key.end(), b.key.begin(), b.key.end(), Before);
  };
  if (!std::is_sorted(sorted.begin(), sorted.end(), byKey)) std::stable_sort(sorted.begin(), sorted.end(), byKey);
  for (SortedItem& item : sorted) {
    StencilMode mode = StencilMode::None;
    int ref = 0;
    if (item.interaction != SpriteMaskInteraction::None) {
      for (const MaskGroup& g : maskGroups) {
        if (g.mask->Affects(item.layerId, item.order)) {
          ref = g.ref;
          break;
        }
      }
      if (ref != 0) {
        mode = item.interaction == SpriteMaskInteraction::VisibleInsideMask ? StencilMode::InsideMask
                                                                            : StencilMode::OutsideMask;
      } else if (item.interaction == SpriteMaskInteraction::VisibleInsideMask) {
        continue;  // inside a mask that does not exist: nothing shows
      }
    }
    for (auto& c : item.commands) {
      if (mode != StencilMode::None) {
        StateOf(c).stencil = mode;
        StateOf(c).stencilRef = ref;
      }
      pass.commands.push_back(std::move(c));
    }
  }
}

DrawList RenderPipeline::BuildFrame() {
  DrawList frame;
  BuildFrameInto(frame);
  return frame;
}

void RenderPipeline::BuildFrameInto(DrawList& frame) {
  frame.screenWidth = Screen::width();
  frame.screenHeight = Screen::height();
  std::vector<Camera*> cameras = Camera::allCameras();
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
  // Camera passes come first: those of the previous frame are rebuilt in place; the providers'
  // passes after them are made afresh.
  frame.passes.resize(cameras.size());
  for (std::size_t i = 0; i < cameras.size(); ++i) BuildCameraPassInto(*cameras[i], frame.passes[i]);
  // Copied: a provider may add or remove providers while it runs.
  const std::vector<Provider> providers = State().providers;
  for (const Provider& p : providers) {
    try {
      if (p.fn) p.fn(frame);
    } catch (const std::exception& e) {
      Log::Error("RenderPipeline: pass provider " + std::to_string(p.id) + " failed: " + e.what());
    }
  }
}

void RenderPipeline::RenderFrame() {
  PipelineState& s = State();
  if (!s.preparers.empty()) {
    // Copied: a preparer may add or remove preparers while it runs.
    const std::vector<Preparer> preparers = s.preparers;
    for (const Preparer& p : preparers) {
      try {
        if (p.fn) p.fn();
      } catch (const std::exception& e) {
        Log::Error("RenderPipeline: frame preparer " + std::to_string(p.id) + " failed: " + e.what());
      }
    }
  }
  if (!s.device && !s.keepWithoutDevice) return;  // nothing would draw it
  BuildFrameInto(s.last);
  if (!s.device) return;
  try {
    s.device->Render(s.last);
  } catch (const std::exception& e) {
    if (!s.deviceFailed) Log::Error(std::string("RenderPipeline: graphics device failed: ") + e.what());
    s.deviceFailed = true;
  }
}

const DrawList& RenderPipeline::LastFrame() { return State().last; }

void RenderPipeline::Reset() {
  Uninstall();
  PipelineState& s = State();
  s.device.reset();
  s.providers.clear();
  s.preparers.clear();
  s.keepWithoutDevice = false;
  s.last = DrawList{};
  s.lightDirection = RenderPass{}.lightDirection;
  s.ambient = RenderPass{}.ambient;
  s.deviceFailed = false;
}

}  // namespace engine
