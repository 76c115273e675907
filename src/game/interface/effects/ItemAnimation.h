// What an item's looping animation offers to its owner.
#pragma once

namespace game {

/// Start and stop of an animation that an item plays on its own.
class ItemAnimation {
 public:
  virtual ~ItemAnimation() = default;
  virtual void StartAnimation() = 0;
  virtual void StopAnimation() = 0;
};

}  // namespace game
