// Screenshot scene of the global interface.
#include "game/scenes/UiShowcase.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#include "game/foundation/managers/GlobalUIManager.h"
#include "game/interface/views/LoadingView.h"
#include "game/interface/views/ToastMessageView.h"
#include "game/interface/views/UserPromptView.h"
#include "game/scenes/LoadingSceneUi.h"

namespace game {
namespace {

constexpr const char* kPromptText = "Welcome to Tovrenvale!\nYour first house is waiting.";
constexpr const char* kToastText = "Requirement Not Met !";
/// Seconds between toasts: each lasts 2 s, so one is nearly always on screen.
constexpr double kToastInterval = 1.5;

// Runs two independent loops: Run repeats the toast for as long as the routine lives, while the
// prompt comes back through its own callback.
class UiShowcaseDirector : public engine::Component {
 protected:
  void Start() override { StartRoutine(Run()); }

 private:
  engine::Routine Run() {
    // One frame lets the manager show the main loading view on its own first frame.
    co_await engine::NextFrame{};
    // A missing manager or loading view only skips the bar; the prompt and the toasts still get
    // their turn.
    if (GlobalUIManager* ui = GlobalUIManager::Instance()) {
      if (LoadingView* loading = ui->GetLoadingView(LoadingViewType::MAIN_GAME, MiniGameType::NONE))
        loading->SetLoadingBar(0.64f, true, 0.6f);
    }
    ShowPrompt();
    for (;;) {
      // The toast view is looked up again on each pass, so a round without one is skipped and the
      // loop carries on.
      if (ToastMessageView* toasts = ToastMessageView::Instance()) toasts->ShowMessage(kToastText);
      co_await engine::Seconds{kToastInterval};
    }
  }

  void ShowPrompt() {
    GlobalUIManager* ui = GlobalUIManager::Instance();
    UserPromptView* prompt = ui ? ui->GetView<UserPromptView>() : nullptr;
    if (!prompt) return;
    // The prompt may keep the callback longer than this director exists, so it holds a handle and
    // does nothing once the director is gone.
    engine::Handle<UiShowcaseDirector> self(this);
    prompt->Show(kPromptText, [self] {
      if (UiShowcaseDirector* d = self.Get()) d->StartRoutine(d->ShowPromptLater());
    });
  }

  // Closes the circle: ShowPrompt registers the callback that starts this routine again.
  engine::Routine ShowPromptLater() {
    co_await engine::Seconds{1.0};
    ShowPrompt();
  }
};

}  // namespace

void BuildUiShowcase(engine::Scene& scene) {
  // The global interface is built first, so its manager is there before the director looks for it.
  BuildGlobalUi(scene);
  engine::GameObject::Create("UiShowcaseDirector").AddComponent<UiShowcaseDirector>();
}

void RegisterUiShowcaseScene() { engine::SceneManager::Instance().Register(kUiShowcaseSceneName, BuildUiShowcase); }

}  // namespace game
