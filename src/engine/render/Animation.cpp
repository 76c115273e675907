// Named clip list: a linear search, since an object holds a handful of clips.
#include "engine/render/Animation.h"

#include <algorithm>
#include <utility>

namespace engine {

void Animation::AddClip(std::string name, float length) {
  const float seconds = std::max(0.0f, length);
  for (AnimationClip& clip : clips_) {
    if (clip.name == name) {
      clip.length = seconds;
      return;
    }
  }
  clips_.push_back({std::move(name), seconds});
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
  for (const AnimationClip& clip : clips_)
    if (clip.name == name) return &clip;
  return nullptr;
}

}  // namespace engine
