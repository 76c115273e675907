// The not-saving notice.
#include "game/interface/views/SaveStatusNotice.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

#include "game/foundation/managers/SceneLoader.h"
#include "game/interface/views/ToastMessageView.h"

namespace game {
namespace {

bool& ShownFlag() {
  static bool shown = false;
  return shown;
}

}  // namespace

bool SaveStatusNotice::Shown() { return ShownFlag(); }

void SaveStatusNotice::ResetForTesting() { ShownFlag() = false; }

void SaveStatusNotice::Update() {
  if (ShownFlag() || engine::Prefs::IsSaving()) return;
  // Behind the loading view a toast would fade unseen: wait until the player can see the game.
  const SceneLoader* loader = SceneLoader::Instance();
  if (!loader || !loader->IsLoaded() || loader->IsTransitionRunning()) return;
  ToastMessageView* toasts = ToastMessageView::Instance();
  if (!toasts) return;
  ShownFlag() = true;
  engine::Log::Warning(
      "The save cannot be written at the moment; the player was told that progress is not being saved");
  toasts->ShowMessage(kMessage);
}

}  // namespace game
