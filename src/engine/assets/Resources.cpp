// Resource-path cache, file reading and the per-frame async queue.
#include "engine/assets/Resources.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

#ifndef TOVREN_CONTENT_DIR
// Fallback used when the build does not define the macro. It is a relative path, so files are then
// looked up from the process's working directory.
#define TOVREN_CONTENT_DIR "content"
#endif

namespace engine {
namespace {

using CacheKey = std::pair<std::string, std::type_index>;

// Both cache and failed are keyed by path and type, so one file read as two types has two entries
// that succeed or fail independently. registered is keyed by path alone, because one JSON document
// serves any type.
struct ResourcesState {
  std::filesystem::path root = Resources::DefaultRoot();
  std::map<CacheKey, std::shared_ptr<void>> cache;
  std::set<CacheKey> failed;
  // Keys between BeginLoad and EndLoad. Since loads nest when an asset refers to another, this is
  // in effect the set of loads on the call stack.
  std::set<CacheKey> loading;
  std::map<std::string, std::shared_ptr<const nlohmann::json>> registered;
  std::vector<std::function<void()>> pending;
};

// Built on first use, so a call made during another file's static initialization still finds a
// constructed state. DefaultRoot must not call State, since it runs inside this construction.
ResourcesState& State() {
  static ResourcesState state;
  return state;
}

std::filesystem::path FileFor(const std::string& key) { return State().root / (key + ".json"); }

// Drops cache entries and failures of one path, whatever type they were read as.
void ForgetPath(const std::string& key) {
  ResourcesState& s = State();
  // The key sorts by path and then type, so entry.first.first is the path. Shared pointers already
  // handed out stay valid; just the cache's own reference goes.
  std::erase_if(s.cache, [&](const auto& entry) { return entry.first.first == key; });
  std::erase_if(s.failed, [&](const CacheKey& k) { return k.first == key; });
}

}  // namespace

// In-memory registrations and queued requests survive a root change. A queued job looks up its
// file when it is pumped, so it reads from the new root.
void Resources::SetRoot(std::filesystem::path root) {
  ResourcesState& s = State();
  s.root = std::move(root);
  s.cache.clear();
  s.failed.clear();
}

std::filesystem::path Resources::Root() { return State().root; }

std::filesystem::path Resources::DefaultRoot() { return std::filesystem::path(TOVREN_CONTENT_DIR) / "Resources"; }

void Resources::PumpAsync() {
  // Taken out first: jobs queued by completion callbacks wait for the next pump.
  auto jobs = std::exchange(State().pending, {});
  for (auto& job : jobs) {
    // Each job has its own try block, so one that throws does not keep the rest of the batch from
    // completing.
    try {
      job();
    } catch (const std::exception& e) {
      Log::Error(std::string("Resources: async load threw: ") + e.what());
    } catch (...) {
      Log::Error("Resources: async load threw");
    }
  }
}

// Jobs of a pump in progress are not counted, because PumpAsync has already moved them out of the
// queue.
int Resources::PendingAsyncCount() { return static_cast<int>(State().pending.size()); }

int Resources::UnloadUnusedAssets() {
  ResourcesState& s = State();
  int dropped = 0;
  for (bool again = true; again;) {
    again = false;
    for (auto it = s.cache.begin(); it != s.cache.end();) {
      // A count of 1 means the cache holds the last reference. If A holds B and B sorts first,
      // pass one skips B (count 2) and drops A, pass two drops B, pass three finds nothing, and
      // the result is 2.
      if (it->second.use_count() == 1) {
        // Erasing may free an asset whose destructor releases others; the next pass sees them.
        it = s.cache.erase(it);
        ++dropped;
        again = true;
      } else {
        ++it;
      }
    }
  }
  // Clearing failures makes the next Load of a broken path try the file again, and log again if it
  // is still broken.
  s.failed.clear();
  return dropped;
}

void Resources::ClearCache() {
  ResourcesState& s = State();
  // Moved out so asset destructors that touch Resources see a consistent, empty state.
  auto cache = std::move(s.cache);
  // The callbacks may own requests or assets, so they too are destroyed on return, after the state
  // has been emptied. Locals die in reverse order: pending first, then cache.
  auto pending = std::move(s.pending);
  s.cache.clear();
  s.pending.clear();
  s.failed.clear();
  s.registered.clear();
}

void Resources::RegisterJson(std::string_view path, nlohmann::json json) {
  auto key = CheckedPath(path);
  if (!key) return;
  // The new document is stored before the path is forgotten, so the next Load misses the cache and
  // reads this JSON. It also clears a remembered failure, letting a path that had no file load
  // now.
  State().registered[*key] = std::make_shared<const nlohmann::json>(std::move(json));
  ForgetPath(*key);
}

bool Resources::UnregisterJson(std::string_view path) {
  // Uses NormalizePath rather than CheckedPath, so a malformed path just returns false without a
  // log line.
  auto key = NormalizePath(path);
  if (!key) return false;
  const bool removed = State().registered.erase(*key) > 0;
  if (removed) ForgetPath(*key);
  return removed;
}

bool Resources::Exists(std::string_view path) {
  auto key = NormalizePath(path);
  if (!key) return false;
  if (State().registered.count(*key)) return true;
  std::error_code error;
  // The error_code overload does not throw; a file system error counts as not existing.
  return std::filesystem::is_regular_file(FileFor(*key), error);
}

int Resources::CachedCount() { return static_cast<int>(State().cache.size()); }

std::optional<std::string> Resources::NormalizePath(std::string_view path, std::string* why) {
  auto reject = [why](const char* reason) -> std::optional<std::string> {
    if (why) *why = reason;
    return std::nullopt;
  };
  if (path.empty()) return reject("empty path");
  if (path.front() == '/') return reject("absolute paths are not resource paths");
  if (path.find('\\') != std::string_view::npos) return reject("use '/' to separate folders");
  if (path.find(':') != std::string_view::npos) return reject("drive letters and URLs are not resource paths");
  if (path.find('\0') != std::string_view::npos) return reject("path contains a NUL character");
  // Removed once, before splitting, because FileFor appends the extension again. A path of just
  // ".json" becomes empty here and is rejected at the end.
  if (path.ends_with(".json")) path.remove_suffix(5);
  std::string out;
  std::size_t start = 0;
  // For "Tovrens/./T_1.json" the trimmed size is 13. Segments start at 0, 8 and 10, the "." is
  // skipped, and the last one sets start to 14, which ends the loop with "Tovrens/T_1".
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view segment = path.substr(start, end - start);
    // Rejected wherever it appears, even in "a/../b", which would stay inside the root.
    if (segment == "..") return reject("'..' may not leave the content root");
    if (!segment.empty() && segment != ".") {
      if (!out.empty()) out += '/';
      out += segment;
    }
    start = end + 1;
  }
  if (out.empty()) return reject("empty path");
  return out;
}

std::optional<std::string> Resources::CheckedPath(std::string_view path) {
  std::string why;
  auto key = NormalizePath(path, &why);
  if (!key) Log::Error("Resources: rejected path '" + std::string(path) + "': " + why);
  return key;
}

// The type in the key is what makes Load's static_pointer_cast from void valid: an entry is found
// only under the type it was stored as.
std::shared_ptr<void> Resources::FindCached(const std::string& key, std::type_index type) {
  const auto& cache = State().cache;
  auto it = cache.find(CacheKey{key, type});
  return it == cache.end() ? nullptr : it->second;
}

// A true result must be followed by EndLoad with the same key and type, or later loads of it are
// reported as cyclic. A remembered failure returns false silently, as it was logged the first
// time.
bool Resources::BeginLoad(const std::string& key, std::type_index type, const std::string& typeName) {
  ResourcesState& s = State();
  const CacheKey cacheKey{key, type};
  if (s.failed.count(cacheKey)) return false;
  if (!s.loading.insert(cacheKey).second) {
    Log::Error("Resources: '" + key + "' refers back to itself while being read as " + typeName +
               "; use ResourceRef for cyclic references");
    return false;
  }
  return true;
}

void Resources::EndLoad(const std::string& key, std::type_index type, std::shared_ptr<void> asset) {
  ResourcesState& s = State();
  CacheKey cacheKey{key, type};
  // Erased before cacheKey is moved from below. A null asset is recorded as a failure.
  s.loading.erase(cacheKey);
  if (asset) {
    s.cache[std::move(cacheKey)] = std::move(asset);
  } else {
    s.failed.insert(std::move(cacheKey));
  }
}

std::optional<Resources::Document> Resources::ReadDocument(const std::string& key) {
  ResourcesState& s = State();
  // In-memory documents win over files. The returned Document shares ownership, so the JSON
  // outlives an UnregisterJson made while it is being read.
  if (auto it = s.registered.find(key); it != s.registered.end()) {
    return Document{it->second, key + ".json (in memory)"};
  }
  const std::filesystem::path file = FileFor(key);
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    Log::Error("Resources: asset '" + key + "' not found (no file " + file.string() + ")");
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) {
    Log::Error(file.string() + ": could not be read");
    return std::nullopt;
  }
  try {
    // Comments are allowed: content is edited by hand as well as exported.
    auto json = nlohmann::json::parse(text.str(), nullptr, true, true);
    return Document{std::make_shared<const nlohmann::json>(std::move(json)), file.string()};
  } catch (const std::exception& e) {
    Log::Error(file.string() + ": malformed JSON: " + detail::JsonMessage(e));
    return std::nullopt;
  }
}

void Resources::EnqueueAsync(std::function<void()> job) { State().pending.push_back(std::move(job)); }

}  // namespace engine
