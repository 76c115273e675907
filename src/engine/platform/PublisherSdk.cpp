// The stand-in's state and its per-frame ready report.
#include "engine/platform/PublisherSdk.h"

#include <memory>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// A listener hears the report once: OnFrame takes it off the list before calling it. The owner is
// checked at that moment, not when the listener is added.
struct Listener {
  PublisherSdk::ReadyCallback callback;
  OwnerRef owner;
};

// `initialized` is set by Initialize, `ready` by OnFrame in a later frame. `settings` is an object
// at all times, empty until Initialize loads it, so lookups made earlier find nothing and yield
// their fallbacks.
struct SdkState {
  std::string settingsPath = "Settings/RemoteSettings";
  bool initialized = false;
  bool ready = false;
  std::int64_t initFrame = 0;
  std::vector<Listener> listeners;
  nlohmann::json settings = nlohmann::json::object();
  std::weak_ptr<const void> hookAlive;
};

SdkState& P() {
  static SdkState state;
  return state;
}

}  // namespace

void PublisherSdk::SetRemoteSettingsPath(std::string path) { P().settingsPath = std::move(path); }

// May be called before or after Initialize. Early listeners wait in the list, since OnFrame
// returns before reaching it; one added once ready is called at the next BeginFrame hook, not from
// here.
void PublisherSdk::AddReadyListener(ReadyCallback callback, OwnerRef owner) {
  if (!callback) return;
  P().listeners.push_back(Listener{std::move(callback), std::move(owner)});
  EnsureFrameHook();
}

void PublisherSdk::Initialize() {
  SdkState& p = P();
  if (p.initialized) return;
  p.initialized = true;
  // Remembered so that readiness is not reported within the same frame: initialised in frame 10,
  // the SDK becomes ready in frame 11 at the earliest.
  p.initFrame = Time::frameCount();
  if (auto loaded = Resources::Load<nlohmann::json>(p.settingsPath); loaded && loaded->is_object()) {
    p.settings = *loaded;
  } else {
    Log::Warning("PublisherSdk: no remote settings at '" + p.settingsPath + "'; every remote value takes its default");
    p.settings = nlohmann::json::object();
  }
  Log::Info("PublisherSdk: initialising (stand-in: no adverts, local remote settings)");
  EnsureFrameHook();
}

bool PublisherSdk::IsInitialized() { return P().initialized; }

bool PublisherSdk::IsReady() { return P().ready; }

// `onDone` runs before this call returns, so callers must be prepared for the answer to arrive
// immediately.
void PublisherSdk::ShowRewardedAd(const std::function<void(bool)>& onDone) {
  Log::Info("PublisherSdk: no rewarded advert available");
  if (onDone) onDone(false);
}

void PublisherSdk::LogEvent(std::string_view name, const nlohmann::json& parameters) {
  Log::Debug("PublisherSdk: event " + std::string(name) + (parameters.is_null() ? "" : " " + parameters.dump()));
}

// Returns a copy, which stays valid after Reset replaces the settings.
std::optional<nlohmann::json> PublisherSdk::GetRemoteValue(std::string_view key) {
  const auto& settings = P().settings;
  auto it = settings.find(std::string(key));
  if (it == settings.end()) return std::nullopt;
  return *it;
}

int PublisherSdk::GetRemoteInt(std::string_view key, int fallback) {
  auto v = GetRemoteValue(key);
  // Only JSON integers pass: 2.0 is stored as a floating-point number and gives the fallback.
  if (!v || !v->is_number_integer()) return fallback;
  const auto value = v->get<std::int64_t>();
  // 3000000000 fits 64 bits but not a 32-bit int, so it gives the fallback rather than a truncated
  // number.
  return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

float PublisherSdk::GetRemoteFloat(std::string_view key, float fallback) {
  auto v = GetRemoteValue(key);
  // Wider than GetRemoteInt: integers count as numbers too, so a stored 3 is returned as 3.0.
  return v && v->is_number() ? v->get<float>() : fallback;
}

bool PublisherSdk::GetRemoteBool(std::string_view key, bool fallback) {
  auto v = GetRemoteValue(key);
  // No conversion takes place: 1 or "true" gives the fallback.
  return v && v->is_boolean() ? v->get<bool>() : fallback;
}

std::string PublisherSdk::GetRemoteString(std::string_view key, const std::string& fallback) {
  auto v = GetRemoteValue(key);
  return v && v->is_string() ? v->get<std::string>() : fallback;
}

nlohmann::json PublisherSdk::RemoteSettings() { return P().settings; }

// Drops waiting listeners without calling them. `hookAlive` is deliberately not cleared: the frame
// hook may still be registered, and forgetting its token would let a second one be added. Until
// the next Initialize that hook returns early.
void PublisherSdk::Reset() {
  SdkState& p = P();
  p.initialized = false;
  p.ready = false;
  p.initFrame = 0;
  p.listeners.clear();
  p.settings = nlohmann::json::object();
  p.settingsPath = "Settings/RemoteSettings";
}

void PublisherSdk::EnsureFrameHook() {
  SdkState& p = P();
  if (!p.hookAlive.expired()) return;
  // The lambda owns the token; Engine::Reset drops the hook and with it the token.
  auto token = std::make_shared<const int>(0);
  p.hookAlive = token;
  Engine::Instance().AddHook(FramePhase::BeginFrame, [token] {
    (void)token;
    PublisherSdk::OnFrame();
  });
}

void PublisherSdk::OnFrame() {
  SdkState& p = P();
  if (!p.initialized) return;
  // Runs once per initialisation; later frames skip it and only serve newly added listeners.
  if (!p.ready) {
    // Engine::Reset restarts the frame count; a count below the start frame also means "later".
    if (Time::frameCount() == p.initFrame) return;
    p.ready = true;
    Log::Info("PublisherSdk: ready");
  }
  if (p.listeners.empty()) return;
  // Listeners may add listeners; those hear the report on the next frame.
  std::vector<Listener> due;
  // Swapping empties the shared list before any callback runs, so a callback that adds a listener
  // cannot invalidate the loop below.
  due.swap(p.listeners);
  for (Listener& l : due)
    if (l.owner.IsAlive()) l.callback();
}

}  // namespace engine
