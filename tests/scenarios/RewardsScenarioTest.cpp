// A whole session played as a careless player would: every paying button tapped twice, the game
// quit in the middle of rewards, ten water-root runs and ten drill visits. At the end every
// currency holds exactly what the player was shown as paid.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include "game/foundation/economy/CoinCurrency.h"
#include "game/foundation/managers/GameManager.h"
#include "game/foundation/managers/MiniGameplaySceneManager.h"
#include "game/foundation/managers/MiniGameplaySceneUIManager.h"
#include "game/interface/hud/InventoryTopbarComponents.h"
#include "game/interface/views/IdleCurrencyCollectView.h"
#include "game/interface/views/minigame/JoyStickView.h"
#include "game/interface/views/minigame/MiniGameMainPlayView.h"
#include "game/minigames/drill/MiningManager.h"
#include "game/minigames/drill/MiningView.h"
#include "game/minigames/drill/TilesData.h"
#include "game/minigames/waterroot/NotEnoughCapacityView.h"
#include "game/minigames/waterroot/PlusNumberLabel.h"
#include "game/minigames/waterroot/RootMiniGameManager.h"
#include "game/town/model/IdleEarningsManager.h"
#include "game/town/model/InventoryManager.h"

#include "tests/game/progression/missions/MissionTownFixture.h"

namespace game::testing {
namespace {

using nlohmann::json;

constexpr int kWater = 2, kCoal = 4;

class RewardsScenario : public MissionTownTest {
 protected:
  static double Coins() {
    const BigNumber big = DataManager::Instance()->GetCoinCurrency()->BigValue();
    return BigNumber::ScaleByPowerOfTen(big.mantissa, big.exponent);
  }
  static float Gems() { return DataManager::Instance()->GetCurrency(2)->Value(); }
  static int Item(int id) { return InventoryManager::Instance()->GetInventoryItemAmount(id); }
  static IdleCurrencyCollectView& Dialog() { return *View<IdleCurrencyCollectView>(); }
  template <class V>
  static V* MiniView() {
    auto* ui = MiniGameplaySceneUIManager::Instance();
    return ui ? ui->GetView<V>() : nullptr;
  }

  /// Two taps on the named control within a popup's slide-out, as a hurried player makes them.
  void DoubleTap(BaseView& view, const std::string& path) {
    engine::Transform* t = view.transform().Find(path);
    ASSERT_NE(t, nullptr) << "no control " << path;
    engine::ui::UpdateCanvases();
    const auto c = static_cast<engine::ui::RectTransform&>(*t).GetWorldCorners();
    const glm::vec2 at((c[0] + c[2]) * 0.5f);
    for (int i = 0; i < 2; ++i) {
      engine::Input::SimulateMouseDown(at);
      Frames(1);
      engine::Input::SimulateMouseUp(at);
      Frames(1);
    }
  }
  void ComeBackAfter(double seconds) {
    StopTown();
    MissionManager::ReleaseMissionDataForTesting();
    clock_->Advance(engine::TimeSpan::FromSeconds(seconds));
    StartTownAgain();
    WaitForMissions();
  }
  /// The earnings the dialog shows, as the player reads them.
  static double ShownEarnings() { return std::stod(Dialog()._currencyCounts[0].Get()->text()); }

  /// Runs frames, noting every "+N" the water game shows as it appears.
  void PlayFrames(int n) {
    for (int i = 0; i < n; ++i) {
      Frames(1);
      clock_->Advance(engine::TimeSpan::FromSeconds(1.0 / 60.0));
      NoteShownGains();
    }
  }
  void NoteShownGains() {
    // A label lives 0.8 s: one that is here now and was not in the last frame has just been shown.
    std::set<const PlusNumberLabel*> labels;
    engine::Scene* scene = engine::SceneManager::Instance().GetSceneByName("MiniGameplayScene");
    for (engine::GameObject* root : scene ? scene->GetRootGameObjects() : std::vector<engine::GameObject*>{}) {
      for (PlusNumberLabel* label : root->GetComponentsInChildren<PlusNumberLabel>()) {
        labels.insert(label);
        if (seenLabels_.count(label)) continue;
        if (auto* text = label->gameObject().GetComponentInChildren<engine::ui::Text>(true))
          shownWater_ += std::stoi(text->text().substr(1));
      }
    }
    seenLabels_ = std::move(labels);
  }
  /// The number the drill's coal counter shows once its count has run.
  static int CoalCounterShows() {
    MiningView* hud = MiniView<MiningView>();
    if (!hud) return -1;
    for (InventoryTopbarComponents* counter : hud->gameObject().GetComponentsInChildren<InventoryTopbarComponents>())
      if (counter->inventoryItemId == kCoal && counter->inventoryItemText.Get())
        return std::stoi(counter->inventoryItemText.Get()->text());
    return -1;
  }
  static int CollectedPieces() {
    auto stored = PlayerPersistantData::GetTilesData<TilesData>();
    int n = 0;
    if (stored)
      for (const auto& row : stored->tiles)
        for (const auto& piece : row.debrisStates) n += piece.isCollected ? 1 : 0;
    return n;
  }
  bool PlayUntil(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      PlayFrames(1);
    }
    return done();
  }

  double shownCoins_ = 0;
  float shownGems_ = 0;
  int shownWater_ = 0;
  int shownCoal_ = 0;
  std::set<const PlusNumberLabel*> seenLabels_;
};

TEST_F(RewardsScenario, EveryTapQuitAndRunEndsWithWhatThePlayerWasShown) {
  ASSERT_NO_FATAL_FAILURE(
      StartWithMissions(json::array({Build(102, 1, Reward(2, 50)), EarnCoins(900000), EarnCoins(950000)})));
  Place(105, 6);  // a reservoir, done by the first return: the water game has room to fill
  const double coins0 = Coins();
  const float gems0 = Gems();
  const int water0 = Item(kWater), coal0 = Item(kCoal);

  // The claim popup is open on arrival: quit before claiming, then claim twice and quit at once.
  ASSERT_TRUE(ClaimView().IsActive());
  ASSERT_NO_FATAL_FAILURE(RestartTown());
  ASSERT_TRUE(ClaimView().IsActive()) << "the unclaimed reward survives the quit";
  shownGems_ += static_cast<float>(ClaimView().CurrentMission()->reward.GetAmount());
  DoubleTap(ClaimView(), "Panel/ClaimButton");
  ASSERT_NO_FATAL_FAILURE(RestartTown());  // quit in the middle of the popup's slide-out
  EXPECT_FALSE(ClaimView().IsActive()) << "a paid reward is not offered again";
  EXPECT_FLOAT_EQ(Gems(), gems0 + shownGems_);

  // The earnings dialog three times, each button tapped twice; a quit during each slide-out.
  DataManager::Instance()->GetCurrency(2)->SetValue(Gems() + 30);  // the gems the gem option needs
  shownGems_ += 30;
  for (const char* button : {"Panel/Collect", "Panel/CollectDouble", "Panel/CollectTriple"}) {
    ASSERT_NO_FATAL_FAILURE(ComeBackAfter(2 * 3600));
    ASSERT_TRUE(Dialog().IsActive()) << button;
    Frames(40);
    const double shown = ShownEarnings();
    const std::string b = button;
    const double times = b == "Panel/Collect" ? 1 : b == "Panel/CollectDouble" ? 2 : 3;
    if (b == "Panel/CollectTriple") shownGems_ -= 30;
    DoubleTap(Dialog(), button);
    shownCoins_ += times * shown;
    ASSERT_NO_FATAL_FAILURE(ComeBackAfter(1));  // quit while the dialog slides out
    EXPECT_NEAR(Coins(), coins0 + shownCoins_, 1e-6) << button;
    EXPECT_FLOAT_EQ(Gems(), gems0 + shownGems_) << button;
  }

  // Ten water-root runs; the game is quit in the middle of the last one.
  GameManager::Instance()->PlayMiniGame(MiniGameType::WATER_ROOT_MINI_GAME);
  ASSERT_TRUE(RunUntil(MiniGameReady, 40)) << "the water-root game never came up";
  int overs = 0;
  auto overSub = RootMiniGameManager::onRootMiniGameOver.Add([&overs] { ++overs; });
  for (int run = 0; run < 10; ++run) {
    auto* play = MiniView<MiniGameMainPlayView>();
    ASSERT_TRUE(play && play->IsActive()) << "run " << run;
    PlayFrames(30);
    play->OnButtonClick_Play();
    // Steer left and right so that the hose meets drops on its way down.
    if (auto* joystick = MiniView<JoyStickView>())
      if (FloatingJoystick* stick = joystick->FloatingJoystickControl();
          stick && stick->onTapDown && stick->onDirection) {
        stick->onTapDown();
        stick->onDirection({run % 2 ? 0.7f : -0.7f, -1.0f});
      }
    if (run == 9) {
      PlayFrames(60);
      break;
    }
    ASSERT_TRUE(PlayUntil(
        [&] {
          if (auto* full = MiniView<NotEnoughCapacityView>(); full && full->IsActive() && !full->HideCalled())
            full->OnContinueClick();
          return overs == run + 1;
        },
        20))
        << "run " << run << " never ended";
  }
  RootMiniGameManager::onRootMiniGameOver.Remove(overSub);
  EXPECT_EQ(overs, 9) << "one game-over for each finished run";
  EXPECT_GT(shownWater_, 0) << "the runs collected water";
  ASSERT_NO_FATAL_FAILURE(RestartTown());
  EXPECT_EQ(Item(kWater), water0 + shownWater_);

  // Ten drill visits: dig, vacuum, back; the game is quit in the middle of the last one.
  for (int visit = 0; visit < 10; ++visit) {
    GameManager::Instance()->PlayMiniGame(MiniGameType::ELECTRICITY_DRILL_MINI_GAME);
    ASSERT_TRUE(PlayUntil(MiniGameReady, 40)) << "visit " << visit;
    PlayFrames(60);
    MiningView* hud = MiniView<MiningView>();
    ASSERT_NE(hud, nullptr);
    const int counterAtStart = CoalCounterShows();
    EXPECT_EQ(counterAtStart, Item(kCoal)) << "visit " << visit;
    const glm::vec2 at{engine::Screen::width() * 0.4f, engine::Screen::height() * 0.25f};
    auto steer = [&](glm::vec2 drag, int frames) {
      engine::Input::SimulateMouseMove(at);
      PlayFrames(1);
      engine::Input::SimulateMouseDown(at);
      PlayFrames(2);
      engine::Input::SimulateMouseMove(at + drag);
      PlayFrames(frames);
      engine::Input::SimulateMouseUp(at + drag);
      PlayFrames(2);
    };
    steer({0.0f, -150.0f}, 90);
    hud->vacuumButton.Get()->Press();
    steer({visit % 2 ? 150.0f : -150.0f, -60.0f}, 90);
    steer({visit % 2 ? -150.0f : 150.0f, -60.0f}, 90);
    PlayFrames(60);  // pieces still flying in land and the counter has counted them
    shownCoal_ += CoalCounterShows() - counterAtStart;
    if (visit == 9) break;  // quit in the middle of the visit
    hud->excavatorButton.Get()->Press();
    hud->backToSiteButton.Get()->Press();
    ASSERT_TRUE(PlayUntil(TownReady, 40)) << "visit " << visit;
  }
  ASSERT_NO_FATAL_FAILURE(RestartTown());
  EXPECT_GT(shownCoal_, 0);
  EXPECT_EQ(Item(kCoal), coal0 + shownCoal_);
  EXPECT_EQ(Item(kCoal) - coal0, 3 * CollectedPieces()) << "every piece sucked in paid its coal once";
  EXPECT_NEAR(Coins(), coins0 + shownCoins_, 1e-6);
  EXPECT_FLOAT_EQ(Gems(), gems0 + shownGems_);
  EXPECT_EQ(Item(kWater), water0 + shownWater_);
}

}  // namespace
}  // namespace game::testing
