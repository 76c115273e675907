// View state machine, program-wide view lists and the popup queue.
#include "game/interface/views/BaseView.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

// Holds the state that all views share, while each view carries its own canShow_, canHide_ and
// isAnimationInProgress_ flags. Show puts a managed view in the queue and goes on to ShowSteps
// only if nothing is ahead of it or open; ShowCompletion ends the way in. BeginHide starts the way
// out and OnHideComplete ends it, removes the view's queue entry and lets ShowHeadIfIdle bring up
// the next. Views are held by handles, so entries of destroyed views can linger until Prune
// removes them.
struct BaseView::Lists {
  std::vector<engine::Handle<BaseView>> backPressableViews;
  std::vector<engine::Handle<BaseView>> openView;
  std::vector<engine::Handle<BaseView>> blockView;
  std::vector<QueueViewConfig> queueView;
  // Starts at 1 because ShowSteps takes 0 to mean a show without a queue entry.
  std::uint64_t nextQueueId = 1;
};

namespace {

using HandleList = std::vector<engine::Handle<BaseView>>;

bool Contains(const HandleList& list, const BaseView* view) {
  return std::any_of(list.begin(), list.end(), [view](const auto& h) { return h.Get() == view; });
}

void RemoveFirst(HandleList& list, const BaseView* view) {
  auto it = std::find_if(list.begin(), list.end(), [view](const auto& h) { return h.Get() == view; });
  if (it != list.end()) list.erase(it);
}

void RemoveAll(HandleList& list, const BaseView* view) {
  std::erase_if(list, [view](const auto& h) { return h.Get() == view; });
}

std::vector<BaseView*> Live(const HandleList& list) {
  std::vector<BaseView*> out;
  for (const auto& h : list)
    if (BaseView* v = h.Get()) out.push_back(v);
  return out;
}

}  // namespace

BaseView::Lists& BaseView::lists() {
  static Lists instance;
  return instance;
}

engine::ListenerList<BaseView&>& BaseView::ViewHideListeners() {
  static engine::ListenerList<BaseView&> listeners;
  return listeners;
}

// Run before the lists are tested for being empty or counted, since a dead entry would pass for an
// open or waiting view.
void BaseView::Prune() {
  Lists& l = lists();
  const auto dead = [](const engine::Handle<BaseView>& h) { return !h.IsAlive(); };
  std::erase_if(l.backPressableViews, dead);
  std::erase_if(l.openView, dead);
  std::erase_if(l.blockView, dead);
  std::erase_if(l.queueView, [](const QueueViewConfig& e) { return !e.view.IsAlive(); });
}

bool BaseView::AnyViewOpen() {
  Prune();
  return !lists().openView.empty();
}

// ---- commands

void BaseView::Init() {
  // The two flags start as opposites taken from the scene: an active object can be hidden, an
  // inactive one can be shown.
  canHide_ = gameObject().activeInHierarchy();
  canShow_ = !canHide_;
}

bool BaseView::IsActive() const { return gameObject().activeInHierarchy(); }

bool BaseView::CanPressBackButton() const { return enableBackButton && canHide_; }

void BaseView::Show(Action action, bool isForceShow) {
  std::uint64_t entryId = 0;
  if (!isForceShow && manageQueue) {
    Lists& l = lists();
    Prune();
    entryId = l.nextQueueId++;
    l.queueView.push_back(QueueViewConfig{engine::Handle<BaseView>(this), action, false, entryId});
    // The new entry is already counted, so a size of 2 means another is ahead. With an empty
    // queue, A shows at once and B then waits; a view opened by force makes even a sole entry
    // wait.
    if (l.queueView.size() >= 2 || AnyViewOpen()) return;  // waits; its action has not run
  }
  ShowSteps(action, entryId);
}

// Passes no action and no entry id, because ShowHeadIfIdle has by then run the action and marked
// the entry.
void BaseView::ShowView() { ShowSteps({}, 0); }

bool BaseView::ShowSteps(const Action& action, std::uint64_t queueEntryId) {
  if (!canShow_ || isAnimationInProgress_) return false;
  // Marked before the action runs: if the action leads to ShowHeadIfIdle, the mark stops it from
  // starting this same entry again.
  if (queueEntryId != 0) {
    for (auto& e : lists().queueView)
      if (e.id == queueEntryId) e.shown = true;
  }
  engine::Handle<BaseView> self(this);
  if (action) action();
  if (!self.IsAlive()) return false;  // the action destroyed the view
  SetTakesInput(true);
  Lists& l = lists();
  // Listed as open before the object is activated, so a managed Show made from OnShowStart finds a
  // view open and waits.
  l.openView.emplace_back(this);
  AddToBackButtonPressableViews();
  if (blockRayCast) l.blockView.emplace_back(this);
  gameObject().SetActive(true);
  OnShowStart();
  BaseUiAnimation* animation = viewAnimation.Get();
  if (animation) {
    // Set before the call, since a strategy may complete at once; set afterwards, it would
    // overwrite the reset in ShowCompletion and block later shows and hides.
    isAnimationInProgress_ = true;
    animation->ShowAnimation([self] {
      if (BaseView* v = self.Get()) v->ShowCompletion();
    });
  } else {
    ShowCompletion();
  }
  return true;
}

void BaseView::ShowCompletion() {
  isAnimationInProgress_ = false;
  canShow_ = false;
  canHide_ = true;
  OnViewShowDone();
}

void BaseView::Hide() { BeginHide(); }

bool BaseView::HideThen(const Action& action) {
  if (HideCalled()) return false;
  engine::Handle<BaseView> self(this);
  Hide();
  if (!self.IsAlive()) return true;
  // Does not wait for an out transition: with an animation, the action runs once Hide has
  // returned, perhaps with the view still sliding out.
  if (action) action();
  return true;
}

bool BaseView::BeginHide() {
  if (!canHide_ || isAnimationInProgress_) return false;
  // The view stops counting as open when its exit starts, but stays in blockView until
  // OnHideComplete. In between, its shown queue entry is what holds back the next view.
  RemoveFirst(lists().openView, this);
  RemoveFromBackButtonPressableViews();
  BaseUiAnimation* animation = viewAnimation.Get();
  if (animation) {
    isAnimationInProgress_ = true;
    // A closing view takes no more taps: its buttons would act a second time while it slides out.
    SetTakesInput(false);
    OnHideStart();
    engine::Handle<BaseView> self(this);
    // The virtual completion, so a subclass's override runs.
    animation->HideAnimation([self] {
      if (BaseView* v = self.Get()) v->OnHideComplete();
    });
  } else {
    OnHideStart();
    OnHideComplete();
  }
  return true;
}

void BaseView::SetTakesInput(bool takesInput) {
  engine::ui::CanvasGroup* gate = inputGate_.Get();
  if (!gate) {
    // The canvas group is added only at the first block, so views that hide without an animation
    // never get one from here.
    if (takesInput) return;  // never blocked yet
    gate = &gameObject().AddComponent<engine::ui::CanvasGroup>();
    inputGate_ = gate;
  }
  gate->SetInteractable(takesInput);
}

void BaseView::OnHideComplete() {
  // The flags are reset before any hook or listener runs, so the view can already be shown again
  // from there.
  canShow_ = true;
  canHide_ = false;
  isAnimationInProgress_ = false;
  if (blockRayCast) RemoveFirst(lists().blockView, this);
  engine::Handle<BaseView> self(this);
  gameObject().SetActive(false);
  OnViewHideDone();

  // The view's own on-screen entry leaves the queue now, whatever else is still open; the
  // head waiting behind it is shown once nothing is open.
  Prune();
  auto& queue = lists().queueView;
  auto it = std::find_if(queue.begin(), queue.end(),
                         [this](const QueueViewConfig& e) { return e.shown && e.view.Get() == this; });
  if (it != queue.end()) queue.erase(it);
  ShowHeadIfIdle();

  // Listeners hear of the hide after the next queued view has been started, and not at all if this
  // view was destroyed on the way.
  if (BaseView* v = self.Get()) OnViewHide(*v);
}

void BaseView::ShowHeadIfIdle() {
  // Repeats only after dropping an entry, so each further pass has a shorter queue.
  for (;;) {
    if (AnyViewOpen()) return;  // also prunes entries of destroyed views
    auto& queue = lists().queueView;
    if (queue.empty()) return;
    QueueViewConfig& head = queue.front();
    if (head.shown) return;  // its view is still leaving the screen and will advance the queue
    BaseView* view = head.view.Get();
    // The view needs no null check: AnyViewOpen has just pruned entries whose view is gone.
    if (view->isAnimationInProgress_) return;  // it advances the queue when its transition ends
    if (!view->canShow_) {
      engine::Log::Warning("BaseView: queued view '" + std::string(view->name()) +
                           "' cannot be shown (not initialised?); its queue entry is dropped");
      // A head that cannot be shown would otherwise hold up everything behind it.
      queue.erase(queue.begin());
      continue;
    }
    head.shown = true;
    // The handle is copied for the same reason as the action: a change to the queue can leave head
    // dangling.
    engine::Handle<BaseView> handle = head.view;
    Action action = head.action;  // copied: the action may change the queue
    if (action) action();
    if (BaseView* v = handle.Get()) v->ShowView();
    return;
  }
}

void BaseView::OnForceHideOnly() {
  canShow_ = true;
  canHide_ = false;
  isAnimationInProgress_ = false;
  if (blockRayCast) RemoveFirst(lists().blockView, this);
  gameObject().SetActive(false);
  RemoveFromBackButtonPressableViews();
}

void BaseView::OnBackgroundClick() { Hide(); }

void BaseView::OnBackButtonPressed() { Hide(); }

void BaseView::OnDestroy() {
  Lists& l = lists();
  RemoveAll(l.openView, this);
  RemoveAll(l.blockView, this);
  RemoveAll(l.backPressableViews, this);
  std::erase_if(l.queueView, [this](const QueueViewConfig& e) { return e.view.Get() == this; });
}

void BaseView::AddToBackButtonPressableViews() {
  // The check keeps a view in the back-button list at most once, so the single removal on hide is
  // enough.
  if (enableBackButton && !Contains(lists().backPressableViews, this)) lists().backPressableViews.emplace_back(this);
}

void BaseView::RemoveFromBackButtonPressableViews() { RemoveFirst(lists().backPressableViews, this); }

// ---- program-wide lists

bool BaseView::IsViewInQueue() {
  Prune();
  return !lists().queueView.empty();
}

// Returns a snapshot, so callers can show or hide views while walking it. The pointers are plain
// and do not follow a view's destruction.
std::vector<BaseView*> BaseView::OpenViews() { return Live(lists().openView); }
std::vector<BaseView*> BaseView::BackPressableViews() { return Live(lists().backPressableViews); }
std::vector<BaseView*> BaseView::BlockViews() { return Live(lists().blockView); }

std::vector<BaseView*> BaseView::QueuedViews() {
  std::vector<BaseView*> out;
  // Includes the entry now on screen, and a view queued twice appears twice.
  for (const auto& e : lists().queueView)
    if (BaseView* v = e.view.Get()) out.push_back(v);
  return out;
}

void BaseView::OnViewHide(BaseView& baseView) { ViewHideListeners().Invoke(baseView); }

void BaseView::ResetViews() {
  // nextQueueId is left running, so an id handed out before the reset cannot match an entry added
  // after it.
  Lists& l = lists();
  l.backPressableViews = {};
  l.openView = {};
  l.blockView = {};
  l.queueView = {};
  ViewHideListeners().Clear();
}

// Does nothing while a view is open or the head is already shown or in transition, so extra calls
// do not skip entries.
void BaseView::ShowPendingViewOnInterActionStart() { ShowHeadIfIdle(); }

}  // namespace game
