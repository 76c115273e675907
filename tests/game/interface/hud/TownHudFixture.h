// Fixture for the town's heads-up display: the test town running with the HUD its scene builds.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/interface/hud/TownInterfaceServices.h"
#include "game/interface/views/MainView.h"
#include "game/scenes/TownHud.h"

#include "tests/scenarios/TownFixture.h"

namespace game::testing {

class TownHudTest : public TownTest {
 protected:
  void TearDown() override {
    InterfaceServices::Install(nullptr);
    TownTest::TearDown();
  }
  /// Starts the town (or starts it again); the town scene builds its HUD under its screen canvas.
  void StartWithHud(bool again = false) {
    if (again) StartTownAgain();
    else {
      RegisterTestTown(/*houseInstallSeconds=*/0);
      StartTown();
    }
  }
  static MainSceneUIManager& Ui() { return *MainSceneUIManager::Instance(); }
  static MainView& Main() { return *Ui().GetView<MainView>(); }
  /// The text of the counter object named `name` in the top bar.
  static std::string CounterText(const std::string& name) {
    engine::Transform* t = Main().transform().Find("TopBar/" + name + "/Amount");
    return t ? t->gameObject().GetComponent<engine::ui::Text>()->text() : "<no counter " + name + ">";
  }
};

}  // namespace game::testing
