// Sorting layer lookup.
#include "engine/render/SortingLayers.h"

#include <set>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Maps layer names to ids and back over one fixed list, where the id is the index and so also the
// draw position. Failed name and id lookups fall back to Default and log through one shared set of
// reported keys.
const std::vector<std::string>& LayerNames() {
  static const std::vector<std::string> names = {"Default", "Background", "Foreground", "UI", "Super UI", "Tutorial"};
  return names;
}

/// Each bad name or id is reported once: renderers ask every frame.
bool FirstReport(const std::string& key) {
  // The "name:" and "id:" prefixes keep a layer called "7" apart from id 7 in this one set.
  static std::set<std::string> reported;
  return reported.insert(key).second;
}

}  // namespace

const std::vector<std::string>& SortingLayers::Names() { return LayerNames(); }

bool SortingLayers::IsValid(int id) { return id >= 0 && id < static_cast<int>(LayerNames().size()); }

bool SortingLayers::Exists(std::string_view name) {
  for (const auto& n : LayerNames())
    if (n == name) return true;
  return false;
}

int SortingLayers::IdOf(std::string_view name) {
  const auto& names = LayerNames();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  if (FirstReport("name:" + std::string(name)))
    Log::Warning("SortingLayers: unknown sorting layer '" + std::string(name) + "', using Default");
  return kDefault;
}

const std::string& SortingLayers::NameOf(int id) {
  // The range check must come before the cast, which would turn a negative id into a huge index.
  if (IsValid(id)) return LayerNames()[static_cast<std::size_t>(id)];
  if (FirstReport("id:" + std::to_string(id)))
    Log::Warning("SortingLayers: unknown sorting layer id " + std::to_string(id) + ", using Default");
  return LayerNames()[kDefault];
}

int SortingLayers::OrderOf(int id) { return IsValid(id) ? id : kDefault; }

}  // namespace engine
