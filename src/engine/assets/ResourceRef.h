// A reference from one asset to another, written in data as the other's resource path.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"
#include "engine/assets/Resources.h"

namespace engine {

/// Resource path of a T, resolved only when asked (so assets may refer to each other in cycles).
/// Reads from a path string; null or "" is an unset reference.
template <class T>
class ResourceRef {
 public:
  ResourceRef() = default;
  explicit ResourceRef(std::string path) : path_(std::move(path)) {}

  /// The shared asset (Resources::Load<T>); empty when unset or when the load fails (logged).
  std::shared_ptr<T> Load() const { return IsSet() ? Resources::Load<T>(path_) : nullptr; }

  /// Resource path as written in the data.
  const std::string& Path() const { return path_; }
  /// Whether a path is set.
  bool IsSet() const { return !path_.empty(); }

  void Read(const nlohmann::json& j, ReadContext& ctx) {
    if (j.is_null()) {
      path_.clear();
    } else if (j.is_string()) {
      path_ = j.get_ref<const std::string&>();
    } else {
      ctx.TypeError("resource path string", j.type_name());
    }
  }

  friend bool operator==(const ResourceRef&, const ResourceRef&) = default;

 private:
  std::string path_;
};

}  // namespace engine
