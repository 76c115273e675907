// Fades and switches off a whole subtree of interface objects.
#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

/// Applies to its object and every descendant. Nested groups multiply alpha and AND the
/// switches, unless a group ignores its parents.
class CanvasGroup : public Component {
 public:
  /// Multiplies the alpha of every graphic below, 0..1. Default 1.
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  /// When false, selectables below ignore the pointer (they still block raycasts). Default true.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  /// When false, graphics below are invisible to raycasts (taps go through). Default true.
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
  /// When true, groups above this one do not apply. Default false.
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

  /// The groups' combined state at `object` (its own group included).
  struct State {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static State StateAt(const GameObject& object);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine::ui
