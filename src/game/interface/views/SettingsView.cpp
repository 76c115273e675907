// Settings popup: switches bound to the sound manager and the vibrator, links to the browser.
#include "game/interface/views/SettingsView.h"

#include "engine/platform/Browser.h"

#include "game/foundation/managers/GameManager.h"
#include "game/foundation/services/Constant.h"
#include "game/foundation/services/SoundHandler.h"
#include "game/foundation/services/Vibrator.h"

namespace game {
namespace {

// Keeps no copy of the settings: each showing binds the two switches to static getter and setter
// pairs that go straight to SoundHandler and Vibrator. The link buttons pass a pointer to a
// GameMainDataSO member, so one helper serves both, and a press does nothing while there is no
// GameManager or main data.
void OpenMainDataLink(std::string GameMainDataSO::*link) {
  GameManager* game = GameManager::Instance();
  const GameMainDataSO* data = game ? game->GetGameMainDataSO() : nullptr;
  if (data) engine::Browser::OpenURL(data->*link);
}

}  // namespace

void SettingsView::Show(Action action, bool isForceShow) {
  BaseView::Show(std::move(action), isForceShow);
  SetView();
}

void SettingsView::SetView() {
  // InitView sets the toggle without raising its change, so binding on each showing neither writes
  // the setting back nor plays the click.
  if (auto* sound = soundToggle.Get()) sound->InitView(&GetSoundToggleValue, &SetSoundToggleValue);
  if (auto* vibration = vibrationToggle.Get()) vibration->InitView(&GetVibrationToggleValue, &SetVibrationToggleValue);
  if (auto* text = buildVersionAndCodeText.Get()) text->SetText(Constant::BuildVersionCodeString());
}

bool SettingsView::GetSoundToggleValue() {
  SoundHandler* sound = SoundHandler::Instance();
  return sound ? sound->IsSFXOn() : true;
}

void SettingsView::SetSoundToggleValue(bool value) {
  // Without a sound handler the change is dropped, and the getter keeps answering on.
  if (SoundHandler* sound = SoundHandler::Instance()) sound->SetIsSFXOn(value);
}

bool SettingsView::GetVibrationToggleValue() { return Vibrator::IsVibrateOn(); }
void SettingsView::SetVibrationToggleValue(bool value) { Vibrator::SetIsVibrateOn(value); }

void SettingsView::OnButtonClick_Terms() { OpenMainDataLink(&GameMainDataSO::termsLink); }
void SettingsView::OnButtonClick_PrivacyPolicy() { OpenMainDataLink(&GameMainDataSO::privacyPolicyLink); }

}  // namespace game
