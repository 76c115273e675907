// Developer panel opener: visibility from the developer profile.
#include "game/interface/views/DevOptionsButtonView.h"

#include "engine/core/GameObject.h"

#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/foundation/services/DevProfileHandler.h"
#include "game/interface/views/DevelopmentOptionsView.h"

namespace game {

// Sets the button object's activity from the current developer profile, and on a click opens the
// panel through the main scene's UI manager; without that manager or the view the click does
// nothing.
void DevOptionsButtonView::CheckForView() {
  engine::Transform* button = mainTransform.Get();
  if (!button) return;
  DevProfileHandler* profiles = DevProfileHandler::Instance();
  // Without a profile handler the button is hidden.
  button->gameObject().SetActive(profiles && profiles->CurrentDevelopmentProfile().canShowBuildDevOptionsButton);
}

void DevOptionsButtonView::OnButtonClick_OpenView() {
  if (auto* ui = MainSceneUIManager::Instance())
    if (auto* view = ui->GetView<DevelopmentOptionsView>()) view->Show({}, false);
}

}  // namespace game
