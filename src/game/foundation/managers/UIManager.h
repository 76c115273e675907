// A manager that keeps one view per exact run-time type and shows or hides views by type.
#pragma once

#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"

#include "game/foundation/managers/Manager.h"
#include "game/interface/views/BaseView.h"  // layer-exception: every scene's view registry is a manager and registers the interface's BaseViews

namespace game {

/// A view is found only under its own exact type, never under a base type. A view is
/// initialised (`BaseView::Init`) once, when it enters the registry; the registry never
/// destroys views. Requests for an unregistered type are ignored or answered with null.
template <class T>
class UIManager : public Manager<T> {
 public:
  /// The views under this manager (set in the scene); mapped in list order when it is created.
  std::vector<engine::Handle<BaseView>> views;

  /// The view registered under exactly `V`, or null.
  template <class V>
  V* GetView() const {
    return dynamic_cast<V*>(GetView(std::type_index(typeid(V))));
  }
  BaseView* GetView(std::type_index type) const {
    auto it = mapViews_.find(type);
    return it == mapViews_.end() ? nullptr : it->second.Get();
  }
  /// `Show(no action, not forced)` on the view of that type, when registered.
  template <class V>
  void ShowView() {
    ShowView(std::type_index(typeid(V)));
  }
  void ShowView(std::type_index type) {
    if (BaseView* v = GetView(type)) v->Show({}, false);
  }
  /// `Hide()` on the view of that type, when registered and shown.
  template <class V>
  void HideView() {
    HideView(std::type_index(typeid(V)));
  }
  void HideView(std::type_index type) {
    if (BaseView* v = GetView(type); v && v->CanHide()) v->Hide();
  }
  /// Registers and initialises `baseView` when no view of its exact type is registered; else
  /// nothing (the registered one stays).
  void MapView(BaseView& baseView) {
    if (!Register(baseView)) return;
    views.emplace_back(&baseView);
  }
  /// Forgets the registration of `baseView`'s exact type; the view itself is not touched.
  void RemoveView(BaseView& baseView) { mapViews_.erase(std::type_index(typeid(baseView))); }

 protected:
  /// Maps the scene-set views, then reports loaded. Overrides call the base.
  void OnManagerAwake() override {
    for (const auto& h : views)
      if (BaseView* v = h.Get()) Register(*v);
    this->OnLoadingDone();
  }

 private:
  bool Register(BaseView& view) {
    const std::type_index type(typeid(view));
    auto it = mapViews_.find(type);
    if (it != mapViews_.end() && it->second.IsAlive()) return false;
    view.Init();
    mapViews_[type] = engine::Handle<BaseView>(&view);
    return true;
  }

  std::unordered_map<std::type_index, engine::Handle<BaseView>> mapViews_;
};

}  // namespace game
