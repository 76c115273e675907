// The town's pool of world views: hands a free view of a wanted class out at a town position.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include "game/foundation/managers/Manager.h"
#include "game/town/buildings/views/BaseWorldView.h"
#include "game/town/buildings/views/BuildingViewKind.h"

namespace game {

class BaseBuildingUI;

/// How to make one view class: its builder and the classes it counts as (itself and its bases).
struct WorldViewTemplate {
  std::string name;
  /// Builds the view's object under `parent` and returns the view on it.
  std::function<BaseWorldView&(engine::Transform* parent)> build;
  /// Whether a view made from this template is a `type` (the class itself or one of its bases).
  std::function<bool(std::type_index type)> isA;

  /// A template of view class V. V and each of its bases name their parent as `WorldViewBase`
  /// (BaseWorldView names itself), which is how the pool tells "V or derived from T" without a view.
  template <class V>
  static WorldViewTemplate Of(std::string name, std::function<V&(engine::Transform* parent)> build) {
    static_assert(std::is_base_of_v<BaseWorldView, V>, "a world view template makes a BaseWorldView");
    WorldViewTemplate t;
    t.name = std::move(name);
    t.build = [build = std::move(build)](engine::Transform* parent) -> BaseWorldView& { return build(parent); };
    t.isA = [](std::type_index type) { return ChainHolds<V>(type); };
    return t;
  }

 private:
  template <class V>
  static bool ChainHolds(std::type_index type) {
    if (type == std::type_index(typeid(V))) return true;
    if constexpr (std::is_same_v<V, BaseWorldView>) {
      return false;
    } else {
      using Parent = typename V::WorldViewBase;
      static_assert(std::is_base_of_v<Parent, V> && !std::is_same_v<Parent, V>,
                    "a view class names its direct base as WorldViewBase");
      return ChainHolds<Parent>(type);
    }
  }
};

/// On the world-view canvas of the town scene, one per scene. Views are made lazily from the
/// templates, parented to the manager's own object, and never destroyed: an inactive view is
/// free, an active one is in use, so the pool only grows to the most views of a class shown at once.
class TovrenUIManager : public SerializedManager<TovrenUIManager> {
 public:
  using ViewProvider = BaseBuildingUI* (*)(BuildingViewKind kind, glm::vec3 position, bool returnInActiveView);

  /// The entry the buildings use: a view of `kind` placed at `position` from the installed provider,
  /// else from the scene's manager; nullptr when neither exists or the kind has no template.
  static BaseBuildingUI* GetWorldView(BuildingViewKind kind, glm::vec3 position, bool returnInActiveView);
  /// Installs a provider that takes precedence over the manager (nullptr removes it).
  static void SetViewProvider(ViewProvider provider);

  /// The first pooled T (free only, when `returnInActiveView`), else a new one from a T template,
  /// placed at `position` and returned as it was (a new view is inactive; the caller shows it).
  /// nullptr when no template makes a T.
  template <class T>
  T* GetWorldView(glm::vec3 position, bool returnInActiveView) {
    T* view = GetWorldView<T>(returnInActiveView);
    if (view) view->SetWorldPosition(position);
    return view;
  }
  /// The same search without placing the view.
  template <class T>
  T* GetWorldView(bool returnInActiveView) {
    for (const auto& handle : cityMapCanvasWorldViews) {
      BaseWorldView* view = handle.Get();
      T* typed = dynamic_cast<T*>(view);
      if (!typed) continue;
      if (returnInActiveView && view->gameObject().activeSelf()) continue;
      return typed;
    }
    return AddNewWorldView<T>();
  }
  /// Makes one more T from the first template that makes a T; nullptr (logged) when none does.
  template <class T>
  T* AddNewWorldView() {
    const WorldViewTemplate* found = FindTemplate(std::type_index(typeid(T)));
    if (!found) {
      WarnNoTemplate(typeid(T));
      return nullptr;
    }
    BaseWorldView& made = found->build(&transform());
    T* typed = dynamic_cast<T*>(&made);
    if (!typed) {
      engine::Log::Error("TovrenUIManager: template '" + found->name + "' does not make the class it claims");
      engine::Object::Destroy(made.gameObject());
      return nullptr;
    }
    cityMapCanvasWorldViews.emplace_back(&made);
    made.gameObject().SetActive(false);
    return typed;
  }

  /// The views made so far, in creation order.
  const std::vector<engine::Handle<BaseWorldView>>& CityMapCanvasWorldViews() const { return cityMapCanvasWorldViews; }

  /// View templates, one per view class (set by the scene's builder).
  std::vector<WorldViewTemplate> dynamicBaseWorldViewPrefabs;

 private:
  const WorldViewTemplate* FindTemplate(std::type_index type) const;
  /// One warning per class for the whole run: buildings ask again at every refresh.
  static void WarnNoTemplate(const std::type_info& type);

  std::vector<engine::Handle<BaseWorldView>> cityMapCanvasWorldViews;
};

}  // namespace game
