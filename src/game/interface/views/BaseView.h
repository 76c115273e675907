// Base of every screen and popup: shown/hidden state, transitions, the popup queue and the back key.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/event/ListenerList.h"
#include "engine/routine/Routine.h"

#include "game/interface/views/BaseUiAnimation.h"

namespace engine::ui {
class CanvasGroup;
}

namespace game {

/// A view is hidden, showing (in transition), shown, or hiding (out transition). `Init` (called
/// once by the view registry) sets the start state from the object's activity: an active view
/// can be hidden, an inactive one shown; before `Init` every request is ignored. Requests in the
/// wrong state are ignored silently.
///
/// Four program-wide lists outlive scene swaps and hold handles, so a view of an unloaded scene
/// simply drops out of them: the open views (in show order), the views the back key may close
/// (oldest first, each once), the open views that block pointer input, and the popup queue.
///
/// Popup queue: a view with `manageQueue` asking to be shown (not forced) enters the queue and
/// is shown only when it is the sole entry and no view is open; otherwise it waits. When any view
/// finishes hiding, its own on-screen entry leaves the queue, and once no view is open the next
/// waiting entry's action runs and its view is shown. A waiting popup is never dropped unshown
/// (except one that can never be shown, e.g. never initialised: one warning line), and a popup
/// that has closed never comes back unless it is asked for again.
class BaseView : public engine::Component {
 public:
  using Action = std::function<void()>;

  /// One popup request: the view and what runs just before it is shown.
  struct QueueViewConfig {
    engine::Handle<BaseView> view;
    Action action;
    /// Set once the entry's view has been put on screen from it; not part of the saved scene data.
    bool shown = false;
    /// Identity of the request, stable while callbacks change the queue.
    std::uint64_t id = 0;
  };

  // ---- editor-set
  /// While open the view is listed among the views that block pointer input. Default false.
  bool blockRayCast = false;
  /// The view takes part in the one-at-a-time popup queue. Default false.
  bool manageQueue = false;
  /// The back key may close the view. Default true.
  bool enableBackButton = true;
  /// Kept for scene data; no operation reads it. Default false.
  bool hasSubview = false;
  /// In and out transition; empty means shown and hidden at once.
  engine::Handle<BaseUiAnimation> viewAnimation;

  // ---- commands
  /// Start state from the object's activity; the registry calls it once.
  virtual void Init();
  /// Shows with queueing (see the class comment); `isForceShow` bypasses the queue. `action`
  /// runs just before the view is shown, and not at all while it waits.
  virtual void Show(Action action = {}, bool isForceShow = false);
  /// Shows at once, without the queue and without an action.
  void ShowView();
  /// Hides with the out transition.
  virtual void Hide();
  /// Hides, and runs `action` once right after the hide began. When the hide is refused (the
  /// view is hidden, or already in a transition) nothing happens and the action does not run,
  /// so an action bound to a hide runs once however often it is asked for. True when it ran.
  bool HideThen(const Action& action);
  /// Finishes a hide: deactivates the view, advances the queue, calls the view-hidden listeners.
  /// The out transition calls it; overrides call the base.
  virtual void OnHideComplete();
  /// Hides at once: no transition, no hooks, no queue step, no listeners. The view stays
  /// counted as open until it is destroyed.
  void OnForceHideOnly();
  /// For a background button bound in the scene: hides.
  virtual void OnBackgroundClick();
  /// The back key's action on the most recent back-pressable view: hides.
  virtual void OnBackButtonPressed();
  /// `enableBackButton` and the view can be hidden now.
  virtual bool CanPressBackButton() const;

  // ---- queries
  bool CanShow() const { return canShow_; }
  bool CanHide() const { return canHide_; }
  bool ManageQueue() const { return manageQueue; }
  /// An in or out transition runs.
  bool IsAnimationInProgress() const { return isAnimationInProgress_; }
  /// The view's object is active in the hierarchy.
  bool IsActive() const;
  /// True when a hide request would be ignored now.
  bool HideCalled() const { return !canHide_ || isAnimationInProgress_; }
  /// True when a show request would be ignored now.
  bool ShowCalled() const { return !canShow_ || isAnimationInProgress_; }

  // ---- program-wide lists (pointers valid for the call only)
  /// The queue holds at least one entry.
  static bool IsViewInQueue();
  /// Views showing or shown, in show order.
  static std::vector<BaseView*> OpenViews();
  /// Views the back key may close, oldest first.
  static std::vector<BaseView*> BackPressableViews();
  /// Open views with `blockRayCast`.
  static std::vector<BaseView*> BlockViews();
  /// The views of the queue entries, head first.
  static std::vector<BaseView*> QueuedViews();

  /// Adds a view-hidden listener unless the same one is listed; listeners run in list order,
  /// after the view was deactivated and the queue advanced.
  template <class T>
  static bool RegisterOnViewHide(T* object, void (T::*method)(BaseView&)) {
    return ViewHideListeners().Add(object, method);
  }
  template <class T>
  static bool DeregisterOnViewHide(T* object, void (T::*method)(BaseView&)) {
    return ViewHideListeners().Remove(object, method);
  }
  /// Calls every view-hidden listener with `baseView`.
  static void OnViewHide(BaseView& baseView);
  /// Empties all five program-wide lists.
  static void ResetViews();
  /// When the queue is not empty and no view is open, shows the waiting head entry.
  static void ShowPendingViewOnInterActionStart();

 protected:
  /// The on-creation hook; overrides call the base.
  void Awake() override {}
  /// Removes the view from every program-wide list; overrides call the base.
  void OnDestroy() override;

  virtual void OnShowStart() {}
  virtual void OnViewShowDone() {}
  virtual void OnHideStart() {}
  virtual void OnViewHideDone() {}

  /// Lists the view for the back key when `enableBackButton` is set and it is not listed yet.
  void AddToBackButtonPressableViews();
  void RemoveFromBackButtonPressableViews();

  /// The base hide steps; false when the hide is refused. For overrides of `Hide` that run
  /// something of their own only when the hide really starts.
  bool BeginHide();

  /// Free for subclasses' own routines; the base never touches it.
  engine::RoutineHandle viewRoutine;

 private:
  struct Lists;
  static Lists& lists();
  static engine::ListenerList<BaseView&>& ViewHideListeners();
  static void Prune();
  static bool AnyViewOpen();
  /// Shows the head entry when nothing is open and the head has not been shown yet.
  static void ShowHeadIfIdle();

  /// Steps after the queue: guard, action, lists, activation, transition. False when refused.
  bool ShowSteps(const Action& action, std::uint64_t queueEntryId);
  void ShowCompletion();
  /// Lets the view's controls take taps or not (a canvas group of the view's own on its object).
  void SetTakesInput(bool takesInput);

  bool canShow_ = false;
  bool canHide_ = false;
  bool isAnimationInProgress_ = false;
  engine::Handle<engine::ui::CanvasGroup> inputGate_;
};

}  // namespace game
