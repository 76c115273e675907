// Canvas group state.
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine::ui {

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

CanvasGroup::State CanvasGroup::StateAt(const GameObject& object) {
  State s;
  for (const GameObject* go = &object; go; go = go->parent()) {
    // Most objects carry no group: the cached single lookup says so without gathering a list.
    if (!go->GetComponent<CanvasGroup>()) continue;
    bool stop = false;
    for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
      if (!g->isActiveAndEnabled()) continue;
      s.alpha *= g->alpha();
      s.interactable = s.interactable && g->interactable();
      s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts();
      stop = stop || g->ignoreParentGroups();
    }
    if (stop) break;
  }
  return s;
}

}  // namespace engine::ui
