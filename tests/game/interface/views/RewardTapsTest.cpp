// Paying buttons tapped once or twice while their popup slides out: every reward is paid once and
// the town's popup chain moves on exactly one step.
#include <string>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include "game/foundation/economy/CoinCurrency.h"
#include "game/interface/views/AutoOpenPopupHandler.h"
#include "game/interface/views/IdleCurrencyCollectView.h"
#include "game/interface/views/ToastMessage.h"
#include "game/interface/views/ToastMessageView.h"
#include "game/town/model/IdleEarningsManager.h"

#include "tests/game/progression/missions/MissionTownFixture.h"

namespace game::testing {
namespace {

using nlohmann::json;

// Taps the buttons that pay out in the earnings dialog and the claim popup, and checks balances
// and the position in the town's popup chain. Each case names a button and a number of taps, and
// one parameterised test turns it into a control path, a multiplier and an expected end state. The
// chain index is the shared state to watch: a popup that closes moves it on, so a second tap
// during the slide-out could both pay and advance twice. Further tests cover an interrupted claim
// chain, a restart with an open claim, and the shipped layout.
struct TapCase {
  const char* button;  // "Collect", "Gem", "Ad" (earnings dialog) or "Claim" (claim popup)
  int taps;            // taps within the popup's 0.15 s slide-out
};

// Gives names such as "CollectOneTap". The test framework needs them unique and made of letters,
// digits or underscores, so a new button name has to keep to that.
std::string CaseName(const ::testing::TestParamInfo<TapCase>& info) {
  return std::string(info.param.button) + (info.param.taps == 1 ? "OneTap" : "TwoTaps");
}

class RewardTaps : public MissionTownTest, public ::testing::WithParamInterface<TapCase> {
 protected:
  static double Coins() {
    const BigNumber big = DataManager::Instance()->GetCoinCurrency()->BigValue();
    // The coin balance is stored as a mantissa and a power of ten; it is brought into one double
    // so that sums can be compared.
    return BigNumber::ScaleByPowerOfTen(big.mantissa, big.exponent);
  }
  static float Gems() { return DataManager::Instance()->GetCurrency(2)->Value(); }
  static AutoOpenPopupHandler& Chain() { return *AutoOpenPopupHandler::Instance(); }
  // One past the last link, the index at which the chain rests when nothing is left to open.
  static int ChainEnd() { return static_cast<int>(Chain().autoOpenPopupCheckers.size()); }
  static IdleCurrencyCollectView& Dialog() { return *View<IdleCurrencyCollectView>(); }

  /// A player's tap at the centre of the named control: down one frame, up the next.
  void TapOn(BaseView& view, const std::string& path) {
    engine::Transform* t = view.transform().Find(path);
    ASSERT_NE(t, nullptr) << "no control " << path;
    // Brings the layout up to date first, so the corners are those of the control's current place.
    engine::ui::UpdateCanvases();
    const auto c = static_cast<engine::ui::RectTransform&>(*t).GetWorldCorners();
    // The middle of two opposite corners is the centre of the control.
    const glm::vec2 at((c[0] + c[2]) * 0.5f);
    // Press and release fall in separate frames. Two taps take four frames, about 0.07 s, so the
    // second one lands within the 0.15 s slide-out.
    engine::Input::SimulateMouseDown(at);
    Frames(1);
    engine::Input::SimulateMouseUp(at);
    Frames(1);
  }
};

TEST_P(RewardTaps, PaysOnceAndTheChainMovesOneStep) {
  const TapCase tc = GetParam();
  // Mission 0 is met by the first-run house: its claim is waiting on arrival.
  ASSERT_NO_FATAL_FAILURE(
      StartWithMissions(json::array({Build(102, 1, Reward(2, 50)), EarnCoins(900000), EarnCoins(950000)})));
  const std::string button = tc.button;
  if (button != "Claim") {
    // Two hours away: the earnings dialog comes first, the unclaimed reward after it.
    StopTown();
    // Done between stopping and starting the town, and the clock moves while the town is stopped,
    // so the new session finds two hours of absence to pay for.
    MissionManager::ReleaseMissionDataForTesting();
    clock_->Advance(engine::TimeSpan::FromSeconds(2 * 3600));
    StartTownAgain();
    ASSERT_NO_FATAL_FAILURE(WaitForMissions());
    ASSERT_TRUE(Dialog().IsActive()) << "the earnings dialog opens on arrival";
    ASSERT_EQ(Chain().CurrentCheckingIndex(), 0);
    // 42 gems cover the price of 30 for the gem option. Set before the balances are read, so it
    // does not count as a change.
    DataManager::Instance()->GetCurrency(2)->SetValue(42);
    const float earned = IdleEarningsManager::Instance()->TotalIdleEarnings();
    // Earnings of 0 would make a single, a double and a missing payment look the same.
    ASSERT_GE(earned, 1.0f);
    const double coins = Coins();
    const float gems = Gems();
    const std::string path = button == "Collect" ? "Panel/Collect"
                             : button == "Ad"    ? "Panel/CollectDouble"
                                                 : "Panel/CollectTriple";
    for (int i = 0; i < tc.taps; ++i) TapOn(Dialog(), path);
    // 40 frames, about 0.67 s, let the slide-out end and the chain open its next popup.
    Frames(40);
    // The plain button pays the earnings once, the ad twice and the gems three times: with 100
    // earned that is 100, 200 or 300 coins.
    const double times = button == "Collect" ? 1 : button == "Ad" ? 2 : 3;
    EXPECT_DOUBLE_EQ(Coins(), coins + times * earned) << "the earnings are paid once";
    EXPECT_FLOAT_EQ(Gems(), button == "Gem" ? gems - 30 : gems);
    EXPECT_FALSE(Dialog().IsActive());
    // Index 0 is the earnings dialog and 1 the claim link. A second step would have passed the
    // claim popup by while it is still needed.
    EXPECT_EQ(Chain().CurrentCheckingIndex(), 1) << "one step on: the claim link, whose popup is open";
    EXPECT_TRUE(ClaimView().IsActive());
    return;
  }
  ASSERT_TRUE(ClaimView().IsActive()) << "the chain opens the claim popup on arrival";
  // There was no absence, so link 0 had nothing to open and the chain has already moved on to the
  // claim link.
  ASSERT_EQ(Chain().CurrentCheckingIndex(), 1);
  const float gems = Gems();
  // A second payment would leave the gems at +100 instead of +50.
  for (int i = 0; i < tc.taps; ++i) TapOn(ClaimView(), "Panel/ClaimButton");
  Frames(40);
  EXPECT_FLOAT_EQ(Gems(), gems + 50) << "the reward is paid once";
  EXPECT_FALSE(ClaimView().IsActive());
  EXPECT_EQ(Chain().CurrentCheckingIndex(), ChainEnd()) << "the chain ran to its end once, not past it";
}

INSTANTIATE_TEST_SUITE_P(EveryPayingButton, RewardTaps,
                         ::testing::Values(TapCase{"Collect", 1}, TapCase{"Collect", 2}, TapCase{"Gem", 1},
                                           TapCase{"Gem", 2}, TapCase{"Ad", 1}, TapCase{"Ad", 2}, TapCase{"Claim", 1},
                                           TapCase{"Claim", 2}),
                         CaseName);

// The same mission town without parameters, for cases that do not depend on a button or a number
// of taps.
class RewardKeeping : public MissionTownTest {};

TEST_F(RewardKeeping, AnInstallCompletionWhileTheChainsClaimPopupIsOpenKeepsTheChainGoing) {
  ASSERT_NO_FATAL_FAILURE(StartWithMissions(json::array({Build(102), EarnCoins(900000), EarnCoins(950000)})));
  auto& chain = *AutoOpenPopupHandler::Instance();
  ASSERT_TRUE(ClaimView().IsActive());
  // Asks for a mission check while the popup is already open on the chain's behalf. The popup must
  // still tell the chain when it closes, or the chain would stay at this link.
  ClaimView().CanViewMission({});  // as a building's install completion asks
  ClaimView().OnButtonClick_Claim();
  Frames(40);
  // The end index is reached only if closing the popup was reported back to the chain.
  EXPECT_EQ(chain.CurrentCheckingIndex(), static_cast<int>(chain.autoOpenPopupCheckers.size()))
      << "the chain goes on after the claims";
}

TEST_F(RewardKeeping, ARewardLeftUnclaimedAtQuitIsOfferedAfterARestart) {
  ASSERT_NO_FATAL_FAILURE(
      StartWithMissions(json::array({Build(102, 1, Reward(2, 50)), EarnCoins(900000), EarnCoins(950000)})));
  ASSERT_TRUE(ClaimView().IsActive());
  // Pins down which mission is offered, so the check after the restart can tell that it is the
  // same one.
  ASSERT_EQ(ClaimView().CurrentMission(), Mission(0));
  const float gems = DataManager::Instance()->GetCurrency(2)->Value();
  ASSERT_EQ(Mission(0)->GetProgressText(), "1/1");
  RestartTown();  // quit with the claim popup open
  ASSERT_TRUE(ClaimView().IsActive()) << "the unclaimed reward is offered again";
  EXPECT_EQ(ClaimView().CurrentMission(), Mission(0));
  EXPECT_EQ(Mission(0)->GetProgressText(), "1/1") << "it shows as reached, as before the restart";
  EXPECT_FLOAT_EQ(Mission(0)->Progress(), 1.0f);
  ClaimView().OnButtonClick_Claim();
  // Checked straight after the click, without a frame between: the gems are paid by the click, not
  // by the end of the slide-out.
  EXPECT_FLOAT_EQ(DataManager::Instance()->GetCurrency(2)->Value(), gems + 50);
  // Lets the popup close before the town is stopped, so the second restart starts from a finished
  // claim.
  Frames(40);
  RestartTown();
  EXPECT_FALSE(ClaimView().IsActive()) << "a claimed reward is not offered again";
  // The balance outlives the restart, and the reward is not added a second time on arrival.
  EXPECT_FLOAT_EQ(DataManager::Instance()->GetCurrency(2)->Value(), gems + 50);
}

/// The shipped town with its own layout: the earnings dialog's gem option answers a tap.
class ShippedTownRewardTaps : public GameTest {};

TEST_F(ShippedTownRewardTaps, TheGemOptionPaysOrSaysWhyNot) {
  // A player past the forced tutorials (their overlay would take every tap).
  std::string done;
  // Adds one finished entry for each tutorial kind from 1 to 8, with a comma before every entry
  // but the first, to form a JSON array.
  for (int kind = 1; kind <= 8; ++kind)
    done += (done.empty() ? "" : ",") + ("{\"tutorialType\":" + std::to_string(kind) + ",\"tutorialState\":2}");
  // Written before the game starts, so that the saved state is there when the tutorials are
  // loaded.
  engine::Prefs::SetString("TutorialPlayerData", "{\"tutorialPlayerDatas\":[" + done + "]}");
  StartGame();
  // Waits for the end of the scene transition as well as for the loading, since the dialog is
  // opened and tapped right afterwards.
  ASSERT_TRUE(RunUntil(
      [] {
        return MainSceneLoader::Instance() && MainSceneLoader::Instance()->IsLoaded() && SceneLoader::Instance() &&
               !SceneLoader::Instance()->IsTransitionRunning();
      },
      40));
  auto* dialog = MainSceneUIManager::Instance()->GetView<IdleCurrencyCollectView>();
  ASSERT_NE(dialog, nullptr);
  // Opened directly, so the test needs neither an absence nor the popup chain.
  dialog->Show();
  Frames(40);
  ASSERT_TRUE(dialog->IsActive());
  engine::Transform* gem = dialog->transform().Find("Panel/CollectTriple");
  ASSERT_NE(gem, nullptr);
  engine::ui::UpdateCanvases();
  const auto c = static_cast<engine::ui::RectTransform&>(*gem).GetWorldCorners();
  const glm::vec2 at((c[0] + c[2]) * 0.5f);
  // 10 gems are less than the price of 30, so this tap must not pay and the dialog stays open for
  // the second one.
  DataManager::Instance()->GetCurrency(2)->SetValue(10);
  engine::Input::SimulateMouseDown(at);
  Frames(1);
  engine::Input::SimulateMouseUp(at);
  // Two frames are enough for the toast to appear, and it is read before it fades.
  Frames(2);
  std::string toast;
  // Toasts are pooled, so objects from earlier messages may still exist; those that are not active
  // are passed over.
  for (ToastMessage* t : ToastMessageView::Instance()->ToastPools())
    if (t->gameObject().activeInHierarchy()) toast = t->message->text();
  EXPECT_EQ(toast, "Not enough gems") << "a tap with 10 gems says why it does not pay";
  Frames(60);  // the toast goes
  // Enough for one payment: 42 - 30 leaves 12. The dialog has not moved, so the point worked out
  // earlier still hits the button.
  DataManager::Instance()->GetCurrency(2)->SetValue(42);
  engine::Input::SimulateMouseDown(at);
  Frames(1);
  engine::Input::SimulateMouseUp(at);
  Frames(40);
  EXPECT_FLOAT_EQ(DataManager::Instance()->GetCurrency(2)->Value(), 12) << "with 42 gems the tap pays for 30";
  EXPECT_FALSE(dialog->IsActive());
}

}  // namespace
}  // namespace game::testing
