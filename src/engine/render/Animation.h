// A set of named clips on one object, reached by name (the simple per-object clip list, beside
// the state-machine Animator).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

/// One clip: its name and its length in seconds.
struct AnimationClip {
  std::string name;
  float length = 0.0f;
};

/// Clips are unique by name, kept in the order they were first added. It plays nothing by
/// itself; what reads it asks for a clip by name.
class Animation : public Component {
 public:
  /// Adds a clip, or gives the clip already named so its new length. A negative length counts as 0.
  void AddClip(std::string name, float length);
  /// The clip of that name, or null. Valid until the clip list next changes.
  const AnimationClip* GetClip(std::string_view name) const;
  std::size_t clipCount() const { return clips_.size(); }
  const std::vector<AnimationClip>& clips() const { return clips_; }

 private:
  std::vector<AnimationClip> clips_;
};

}  // namespace engine
