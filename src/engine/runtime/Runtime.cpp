// Start-up order and tear-down of a run of the engine.
#include "engine/runtime/Runtime.h"

#include <utility>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/ColliderPointer.h"
#include "engine/platform/Prefs.h"
#include "engine/render/RenderPipeline.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

struct RunState {
  bool running = false;
  bool ownsStore = false;
  bool ownsAudio = false;
};

RunState& State() {
  static RunState state;
  return state;
}

void CommitStore() {
  if (Prefs::IsInstalled()) Prefs::Save();
}

/// The engine's own passes, through the frame hooks like every other subsystem's.
void ArmEnginePasses() {
  Engine& engine = Engine::Instance();
  // After input and the other start-of-frame hooks: a finished load's callbacks see this
  // frame's touches.
  engine.AddHook(FramePhase::BeginFrame, [] { Resources::PumpAsync(); });
  engine.AddHook(FramePhase::AfterUpdate, [] { Tweens::Update(); });
  // Everything written this frame reaches the store in one transaction.
  engine.AddHook(FramePhase::EndFrame, [] {
    if (Prefs::IsInstalled()) Prefs::CommitIfDirty();
  });
  engine.AddHook(FramePhase::Pause, CommitStore);
  engine.AddHook(FramePhase::Quit, CommitStore);
}

}  // namespace

StartResult Runtime::Start(RunSettings settings) {
  Stop();
  RunState& state = State();
  StartResult result;
  if (settings.storeFile) {
    result.storeOpened = Prefs::InstallFile(*settings.storeFile);
    state.ownsStore = true;
  } else if (settings.store) {
    Prefs::Install(std::move(settings.store));
    state.ownsStore = true;
  }
  const Systems systems = settings.systems;
  if (Has(systems, Systems::Drawing)) RenderPipeline::Install();
  if (Has(systems, Systems::Interface)) ui::Install();
  // Input's hook before the pointer's, so taps on colliders read this frame's touches.
  if (Has(systems, Systems::Input | Systems::ColliderPointer | Systems::Interface)) Input::Install();
  if (Has(systems, Systems::ColliderPointer)) ColliderPointer::Install();
  if (settings.audio) {
    result.audioLoaded = AudioSystem::Install(std::move(settings.audio), settings.audioSettings);
    state.ownsAudio = true;
  }
  ArmEnginePasses();
  state.running = true;
  if (settings.scenes) settings.scenes();
  if (!settings.firstScene.empty() && !SceneManager::Instance().LoadFirstScene(settings.firstScene)) {
    result.firstSceneOpened = false;
    return result;
  }
  // Its stepping object lives in the first scene, which stays loaded for the whole run.
  if (Has(systems, Systems::Physics2D)) Physics2D::Install();
  return result;
}

void Runtime::Stop() {
  RunState& state = State();
  // Tweens go before the objects they move and again after, for those that OnDisable and
  // OnDestroy started.
  Tweens::Reset();
  Engine::Reset();
  Tweens::Reset();
  NavMesh::Clear();
  Physics2D::ResetSettings();
  if (state.ownsAudio) AudioSystem::Shutdown();
  if (state.ownsStore) Prefs::Shutdown();
  state = RunState{};
}

bool Runtime::IsRunning() { return State().running; }

}  // namespace engine
