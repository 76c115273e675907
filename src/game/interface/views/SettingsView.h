// The settings popup: sound and vibration switches, the terms and privacy links, the build version.
#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

#include "game/interface/views/BaseView.h"
#include "game/interface/views/SettingToggle.h"

namespace game {

/// Re-reads both switches every time it is shown; a change takes effect through the sound and
/// vibration switches at once (they save themselves).
class SettingsView : public BaseView {
 public:
  engine::Handle<SettingToggle> soundToggle;
  engine::Handle<SettingToggle> vibrationToggle;
  engine::Handle<engine::ui::Text> buildVersionAndCodeText;

  /// The base show, then SetView.
  void Show(Action action = {}, bool isForceShow = false) override;
  void Hide() override { BaseView::Hide(); }
  /// Initialises both switches and writes the build version.
  void SetView();

  /// The sound-effects switch (on when no sound manager exists).
  static bool GetSoundToggleValue();
  static void SetSoundToggleValue(bool value);
  static bool GetVibrationToggleValue();
  static void SetVibrationToggleValue(bool value);

  /// Opens the main data's terms link, as it is, in the system browser.
  void OnButtonClick_Terms();
  /// Opens the main data's privacy-policy link.
  void OnButtonClick_PrivacyPolicy();
};

}  // namespace game
