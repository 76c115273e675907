// Toast channel and its pool.
#include "game/interface/views/ToastMessageView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Hands each message to a toast that is not running, making a new one only when the pool has none
// free. The pool holds handles, and an inactive object is the only mark of a free toast, so
// nothing has to be returned to it. The latest view to awake becomes the one Instance gives.
void ToastMessageView::Awake() {
  BaseView::Awake();
  instance_ = engine::Handle<ToastMessageView>(this);
}

std::vector<ToastMessage*> ToastMessageView::ToastPools() const {
  std::vector<ToastMessage*> out;
  // Handles that no longer resolve are skipped, so the result can be shorter than the pool.
  for (const auto& h : toastPools_)
    if (ToastMessage* t = h.Get()) out.push_back(t);
  return out;
}

ToastMessage* ToastMessageView::FreeToast() {
  for (const auto& h : toastPools_)
    if (ToastMessage* t = h.Get(); t && !t->gameObject().activeInHierarchy()) return t;
  if (!toastMessage) {
    engine::Log::Error("ToastMessageView: no toast template");
    return nullptr;
  }
  engine::GameObject* go = engine::Instantiate(*toastMessage, &transform(), false);
  ToastMessage* toast = go ? go->GetComponent<ToastMessage>() : nullptr;
  if (!toast) {
    engine::Log::Error("ToastMessageView: the toast template has no ToastMessage on its root");
    // The useless copy is destroyed, otherwise each further message would leave another child
    // under the view.
    if (go) engine::Object::Destroy(*go);
    return nullptr;
  }
  // Only a copy that has its ToastMessage gets into the pool.
  toastPools_.emplace_back(toast);
  return toast;
}

void ToastMessageView::ShowMessage(const std::string& message) {
  if (auto* rt = dynamic_cast<engine::ui::RectTransform*>(&transform())) rt->EnsurePlaced();
  ShowMessage(message, transform().position());
}

void ToastMessageView::ShowMessage(const std::string& message, glm::vec3 startPosition) {
  if (ToastMessage* toast = FreeToast()) toast->ShowToastMessage(message, startPosition);
}

}  // namespace game
