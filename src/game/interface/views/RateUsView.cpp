// Rating popup: the store link, the saved flag and the thank-you prompt.
#include "game/interface/views/RateUsView.h"

#include "engine/platform/Browser.h"
#include "engine/platform/Prefs.h"

#include "game/foundation/managers/GameManager.h"
#include "game/foundation/managers/GlobalUIManager.h"
#include "game/foundation/save/SavedValueCheck.h"
#include "game/interface/views/UserPromptView.h"

namespace game {

bool RateUsView::IsRated() {
  KeepMistypedValue(RatedStateKey, engine::PrefType::Int);
  return engine::Prefs::GetInt(RatedStateKey, 0) == 1;
}

void RateUsView::SetIsRated(bool value) { engine::Prefs::SetInt(RatedStateKey, value ? 1 : 0); }

void RateUsView::ShowWithHideAction(Action actionToCallOnHide) {
  actionToCallOnHide_ = std::move(actionToCallOnHide);
  Show({}, false);
}

void RateUsView::OnHideComplete() {
  BaseView::OnHideComplete();
  // Cleared before it runs, so an action that shows this view again keeps its own new action.
  Action action = std::move(actionToCallOnHide_);
  actionToCallOnHide_ = {};
  if (action) action();
}

void RateUsView::OnButtonClick_RateUs() {
  GameManager* game = GameManager::Instance();
  if (const GameMainDataSO* data = game ? game->GetGameMainDataSO() : nullptr)
    engine::Browser::OpenURL(data->playStoreLink);
  SetIsRated(true);
  if (GlobalUIManager* global = GlobalUIManager::Instance())
    if (auto* prompt = global->GetView<UserPromptView>()) prompt->Show("Thank you !", {});
  Hide();
}

}  // namespace game
