// The loading scene's view registry: loading views, views shared by all scenes, and the back key.
#pragma once

#include "engine/core/Handle.h"

#include "game/foundation/managers/GameTypes.h"
#include "game/foundation/managers/UIManager.h"

namespace game {

class LoadingView;

/// Lives for the whole game. On its first frame it shows the main loading view and fills its
/// bar to 0.2 over 1 s. Each frame the back key (Escape, the phone's back button) closes the
/// most recently shown back-pressable view, when it allows it and no forced tutorial runs.
class GlobalUIManager : public UIManager<GlobalUIManager> {
 public:
  /// The five loading views of the scene flow (set in the scene).
  engine::Handle<LoadingView> _mainGameLoadingView;
  engine::Handle<LoadingView> _inGameLoadingView;
  engine::Handle<LoadingView> _drillGameLoadingView;
  engine::Handle<LoadingView> _waterGameLoadingView;
  engine::Handle<LoadingView> _mineGameLoadingView;

  /// `Init()` on the five loading views in declared order.
  void InitLoadingViews();
  /// IN_GAME → in-game view; MAIN_GAME → main view; MINI_GAME → by game (water, drill, mine),
  /// any other game → in-game view. Null only when that view is not set.
  LoadingView* GetLoadingView(LoadingViewType loadingViewType, MiniGameType gameType) const;
  /// Closes the last back-pressable view when it allows the back key; the argument has no effect.
  void HideLastOpenView(bool isShowQuitView);
  /// There is no quit prompt: always false.
  bool CanOpenApplicationQuitView() const { return false; }
  /// Ends the application.
  void QuitApplication();

 protected:
  /// Maps the registry's views and readies the loading views, so the scene flow can use them
  /// before the first frame.
  void OnManagerAwake() override;
  void Start() override;
  void Update() override;
};

}  // namespace game
