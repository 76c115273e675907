// Data assets by resource path: JSON files under the content root, one shared instance per path.
#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonRead.h"
#include "engine/assets/ReadContext.h"
#include "engine/assets/ResourceRequest.h"

namespace engine {

/// Loads editor-authored JSON assets. A resource path is relative to the content root,
/// "/"-separated, without extension ("Tovrens/Tovren_1/Tovren_1" → <root>/Tovrens/Tovren_1/Tovren_1.json;
/// a trailing ".json" is tolerated). Absolute paths, "..", "\" and ":" are rejected.
///
/// A type T is loadable when `ReadValue` can read `std::shared_ptr<T>` (see JsonRead.h): plain
/// structs with a member `Read(const nlohmann::json&, ReadContext&)` or a free
/// `Read(const nlohmann::json&, T&, ReadContext&)`, and polymorphic bases whose file carries "$type".
///
/// Each (path, T) is read once and shared for the run. Errors are logged and the load returns
/// empty: a missing file logs one line naming the path; malformed JSON names the file and the
/// parse position; a bad field names the file and the field path. Failures are remembered, so a
/// broken asset logs once until UnloadUnusedAssets, SetRoot or ClearCache. Main thread only.
class Resources {
 public:
  /// Folder that resource paths are relative to. Default DefaultRoot(). Changing it drops the cache.
  static void SetRoot(std::filesystem::path root);
  static std::filesystem::path Root();
  /// TOVREN_CONTENT_DIR + "/Resources".
  static std::filesystem::path DefaultRoot();

  /// Shared asset at `path`, read as T; empty after a logged error.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path);

  /// Starts a load that completes on the next PumpAsync (callbacks added later run at once).
  template <class T>
  static std::shared_ptr<ResourceRequest<T>> LoadAsync(std::string_view path);

  /// Completes every request made before this call; the main loop calls it once per frame.
  /// Requests made from completion callbacks complete on the following pump.
  static void PumpAsync();
  /// Requests waiting for the next pump.
  static int PendingAsyncCount();

  /// Drops cached assets that nothing outside the cache holds (repeating, so assets held only
  /// by dropped assets go too) and forgets remembered failures. Returns how many were dropped.
  static int UnloadUnusedAssets();
  /// Forgets every cached asset, remembered failure, registered in-memory asset and pending
  /// request (pending requests then never complete). For tests.
  static void ClearCache();

  /// Serves `json` for `path` instead of a file, until UnregisterJson or ClearCache. Replaces
  /// a previous registration and drops anything cached for that path.
  static void RegisterJson(std::string_view path, nlohmann::json json);
  /// Removes an in-memory asset; returns whether there was one.
  static bool UnregisterJson(std::string_view path);

  /// Whether `path` names an in-memory asset or an existing file (no read, no log).
  static bool Exists(std::string_view path);
  /// Number of (path, type) entries in the cache.
  static int CachedCount();
  /// `path` in canonical form ("a//b/./c.json" → "a/b/c"), or nullopt with `why` set when it is
  /// empty or would leave the root.
  static std::optional<std::string> NormalizePath(std::string_view path, std::string* why = nullptr);

 private:
  struct Document {
    std::shared_ptr<const nlohmann::json> json;
    std::string file;
  };

  static std::optional<std::string> CheckedPath(std::string_view path);
  static std::shared_ptr<void> FindCached(const std::string& key, std::type_index type);
  static bool BeginLoad(const std::string& key, std::type_index type, const std::string& typeName);
  static void EndLoad(const std::string& key, std::type_index type, std::shared_ptr<void> asset);
  static std::optional<Document> ReadDocument(const std::string& key);
  static void EnqueueAsync(std::function<void()> job);
};

template <class T>
std::shared_ptr<T> Resources::Load(std::string_view path) {
  const std::type_index type(typeid(T));
  auto key = CheckedPath(path);
  if (!key) return nullptr;
  if (auto cached = FindCached(*key, type)) return std::static_pointer_cast<T>(cached);
  if (!BeginLoad(*key, type, detail::TypeDisplayName(typeid(T)))) return nullptr;
  std::shared_ptr<T> asset;
  if (auto document = ReadDocument(*key)) {
    ReadContext ctx(document->file);
    try {
      ReadValue(*document->json, asset, ctx);
    } catch (const std::exception& e) {
      ctx.FileError(std::string("read failed: ") + e.what());
    }
    if (ctx.Ok() && !asset) ctx.FileError("asset is null");
    if (!ctx.Ok()) asset.reset();
  }
  EndLoad(*key, type, asset);
  return asset;
}

template <class T>
std::shared_ptr<ResourceRequest<T>> Resources::LoadAsync(std::string_view path) {
  auto request = std::make_shared<ResourceRequest<T>>(std::string(path));
  EnqueueAsync([request] { request->Complete(Load<T>(request->path())); });
  return request;
}

}  // namespace engine
