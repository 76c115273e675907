// Stand-in for the publisher's SDK: ready a frame after initialising, no adverts, local remote settings.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Owner.h"

namespace engine {

/// The game talks to the SDK only through this class, so a real SDK can replace the stand-in
/// behind it. Ready listeners are called on the first frame after Initialize (listeners added
/// once ready are called on the next frame) and skipped when their owner is gone. Remote
/// settings are one JSON object read from a local asset when initialising. Main thread only.
class PublisherSdk {
 public:
  using ReadyCallback = std::function<void()>;

  PublisherSdk() = delete;

  /// Resource path of the remote settings. Default "Settings/RemoteSettings".
  static void SetRemoteSettingsPath(std::string path);
  /// Adds a listener for the ready report; add it before Initialize to be sure to hear it.
  static void AddReadyListener(ReadyCallback callback, OwnerRef owner = {});
  /// Starts the SDK with its default settings; a second call does nothing.
  static void Initialize();
  static bool IsInitialized();
  /// True from the frame after Initialize on.
  static bool IsReady();

  /// Adverts: the stand-in never has one.
  static bool IsRewardedAdReady() { return false; }
  static bool IsInterstitialReady() { return false; }
  /// Reports false (not watched) at once, with one info line.
  static void ShowRewardedAd(const std::function<void(bool)>& onDone);

  /// Writes an analytics event to the debug log.
  static void LogEvent(std::string_view name, const nlohmann::json& parameters = {});

  /// The remote value under `key`, or nullopt (also before Initialize).
  static std::optional<nlohmann::json> GetRemoteValue(std::string_view key);
  /// Typed reads; `fallback` when absent or of another type.
  static int GetRemoteInt(std::string_view key, int fallback);
  static float GetRemoteFloat(std::string_view key, float fallback);
  static bool GetRemoteBool(std::string_view key, bool fallback);
  static std::string GetRemoteString(std::string_view key, const std::string& fallback);
  /// Every remote setting as one object (empty before Initialize).
  static nlohmann::json RemoteSettings();

  /// Back to not initialised, without listeners or settings (tests).
  static void Reset();

 private:
  static void EnsureFrameHook();
  static void OnFrame();
};

}  // namespace engine
