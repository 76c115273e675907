// Handle on an asset load that completes on a later frame.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

class Resources;

/// Returned by `Resources::LoadAsync<T>`; completes on the next `Resources::PumpAsync()`.
/// A failed load completes too, with an empty `asset()`. Main thread only.
template <class T>
class ResourceRequest {
 public:
  /// `path` as given to LoadAsync.
  explicit ResourceRequest(std::string path) : path_(std::move(path)) {}

  /// Runs `callback` with the asset (empty on failure) when the request completes, or at once
  /// when it already has. Callbacks run in the order added.
  void OnCompleted(std::function<void(std::shared_ptr<T>)> callback) {
    if (!callback) return;
    if (done_) {
      Invoke(callback);
    } else {
      callbacks_.push_back(std::move(callback));
    }
  }

  /// Resource path the request was made for.
  const std::string& path() const { return path_; }
  /// Whether the load has finished (successfully or not).
  bool isDone() const { return done_; }
  /// 0 while pending, 1 once done.
  float progress() const { return done_ ? 1.0f : 0.0f; }
  /// Loaded asset; empty while pending or after a failed load.
  std::shared_ptr<T> asset() const { return asset_; }

 private:
  friend class Resources;

  void Complete(std::shared_ptr<T> asset) {
    if (done_) return;
    asset_ = std::move(asset);
    done_ = true;
    // Moved out first: a callback may add callbacks (they run at once, since done_ is set).
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& callback : callbacks) Invoke(callback);
  }

  void Invoke(const std::function<void(std::shared_ptr<T>)>& callback) const {
    try {
      callback(asset_);
    } catch (const std::exception& e) {
      Log::Error("Resources: completion callback for '" + path_ + "' threw: " + e.what());
    } catch (...) {
      Log::Error("Resources: completion callback for '" + path_ + "' threw");
    }
  }

  std::string path_;
  std::shared_ptr<T> asset_;
  std::vector<std::function<void(std::shared_ptr<T>)>> callbacks_;
  bool done_ = false;
};

}  // namespace engine
