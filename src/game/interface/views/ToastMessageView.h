// The program-wide toast channel: short floating texts that fade, each on a pooled toast.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Templates.h"
#include "engine/core/Handle.h"

#include "game/interface/views/BaseView.h"
#include "game/interface/views/ToastMessage.h"

namespace game {

/// Must stay active for toasts to run. `Instance()` is the most recently created toast view.
/// Toasts are made from `toastMessage` as children of the view when every pooled one is busy;
/// the pool only grows.
class ToastMessageView : public BaseView {
 public:
  /// The most recently created toast view, or null.
  static ToastMessageView* Instance() { return instance_.Get(); }

  /// The toast template (its root carries a ToastMessage).
  std::shared_ptr<const engine::Template> toastMessage;

  /// A toast from the view's own position (the screen centre for a full-screen view).
  void ShowMessage(const std::string& message);
  /// A toast from `startPosition` (world space).
  void ShowMessage(const std::string& message, glm::vec3 startPosition);

  /// Toasts made so far, in creation order (pointers valid for the call only).
  std::vector<ToastMessage*> ToastPools() const;

 protected:
  void Awake() override;

 private:
  ToastMessage* FreeToast();

  static inline engine::Handle<ToastMessageView> instance_;
  std::vector<engine::Handle<ToastMessage>> toastPools_;
};

}  // namespace game
