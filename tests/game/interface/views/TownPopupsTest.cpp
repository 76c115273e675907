// The town's popups in the running town: the auto-open chain, the earnings dialog, the developer
// panel, the rating flag, the settings switches and the add-more buttons.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

#include "game/foundation/economy/CoinCurrency.h"
#include "game/foundation/managers/GlobalUIManager.h"
#include "game/foundation/managers/SceneLoaders.h"
#include "game/foundation/services/SoundHandler.h"
#include "game/foundation/services/Vibrator.h"
#include "game/interface/views/AutoOpenPopupHandler.h"
#include "game/interface/views/BuildingUpgradeViewOpener.h"
#include "game/interface/views/DevelopmentOptionsView.h"
#include "game/interface/views/IdleCurrencyCollectView.h"
#include "game/interface/views/IdleCurrencyCollectViewOpener.h"
#include "game/interface/views/RateUsView.h"
#include "game/interface/views/SettingsView.h"
#include "game/interface/views/ToastMessageView.h"
#include "game/interface/views/UserPromptView.h"
#include "game/minigames/upgrades/ComponentUpgradeValueSetView.h"
#include "game/town/buildings/TownScreenServices.h"
#include "game/town/model/IdleEarningsManager.h"

#include "tests/game/interface/hud/TownHudFixture.h"

namespace game::testing {
namespace {

// Reads the coin balance as a plain double, the figure the popup tests compare before and after a
// payout. The tests start a town with its HUD, some after simulated hours away, and then walk the
// auto-open chain or open a view and call its button handlers. The chain asks its checkers in
// turn: one that is not due lets it go on at once, while one that opens a view holds it until that
// view reports back. Currencies, stored preferences, the town time scale and installed services
// are shared state, so several tests set a known value first or put it back afterwards.
double CoinAmount() {
  const BigNumber big = DataManager::Instance()->GetCoinCurrency()->BigValue();
  return BigNumber::ScaleByPowerOfTen(big.mantissa, big.exponent);
}

/// Answers that a forced tutorial runs.
class TutorialRunning : public ProgressionServices {
 public:
  bool TutorialIsRunning() const override { return true; }
};

/// Records the upgrade screens that taps ask for.
class RecordingScreens : public TownScreenServices {
 public:
  // Only the slot id is kept, in the order of the calls, so two ways of opening a screen can be
  // compared as lists.
  void ShowBuildingsUpgradeView(BuildingSlot& slot) override { upgradeScreens.push_back(slot.buildingSlotID); }
  std::vector<int> upgradeScreens;
};

class ViewsTownPopups : public TownHudTest {
 protected:
  /// Starts, closes the game for `hours`, and starts again with the HUD: the free house earned.
  void ComeBackAfter(double hours) {
    RegisterTestTown(0);
    StartTown();
    StopTown();
    // The clock moves only while the town is stopped, so the next start sees the whole span as
    // time away.
    clock_->Advance(engine::TimeSpan::FromSeconds(hours * 3600));
    StartWithHud(/*again=*/true);
    InterfaceServices::Get()->ShowMainView();
    // The loader's own done step walks the chain once: the tests walk it after that.
    ASSERT_TRUE(RunUntil([] { return MainSceneLoader::Instance() && MainSceneLoader::Instance()->IsLoaded(); }, 30));
    // Lets the loader's own walk of the chain settle before a test starts another one.
    Frames(30);
  }
  static IdleCurrencyCollectView& Dialog() { return *Ui().GetView<IdleCurrencyCollectView>(); }
  static AutoOpenPopupHandler& Chain() { return *AutoOpenPopupHandler::Instance(); }
  // Returns the last active toast in pool order, which is not always the newest, because a freed
  // early entry is used again first. The result is clear only while one toast is active; with none
  // it is an empty string.
  static std::string LastToast() {
    std::string last;
    for (ToastMessage* t : ToastMessageView::Instance()->ToastPools())
      if (t->gameObject().activeInHierarchy()) last = t->message->text();
    return last;
  }
  static UserPromptView& Prompt() { return *GlobalUIManager::Instance()->GetView<UserPromptView>(); }
};

// Without time away nothing is earned, so each link passes at once and the end callback runs
// inside the call. The index then stands at 4, whereas a reopened building screen holds it at 2.
TEST_F(ViewsTownPopups, WithoutEarningsTheDialogStaysClosedAndTheChainRunsToItsEnd) {
  StartWithHud();
  int ended = 0;
  Chain().OnCheckForAutoOpenPopUps([&] { ++ended; });
  EXPECT_FALSE(Dialog().IsActive()) << "below one coin the dialog is not due";
  EXPECT_EQ(ended, 1) << "unwired reopening links are not due either";
  EXPECT_EQ(Chain().CurrentCheckingIndex(), 4);
}

// Two hours of earnings are waiting, so the dialog would be due here; the running tutorial is what
// keeps it shut. The end callback still runs, so a caller waiting on the chain is not left
// hanging.
TEST_F(ViewsTownPopups, AForcedTutorialStopsTheChainBeforeAnyChecker) {
  // Installed before the town starts, so the walk made by the loader also finds a tutorial
  // running.
  ProgressionServices::Install(std::make_shared<TutorialRunning>());
  ComeBackAfter(2);
  int ended = 0;
  Chain().OnCheckForAutoOpenPopUps([&] { ++ended; });
  EXPECT_FALSE(Dialog().IsActive());
  EXPECT_EQ(ended, 1);
}

// The time away and the time paid for are separate figures: two hours away pay for one hour, and
// the text names both.
TEST_F(ViewsTownPopups, AfterTwoHoursAwayTheWelcomeFormNamesBothTimesAndCollectPaysOnce) {
  ComeBackAfter(2);
  // Read before the chain opens the dialog, to give a fixed amount to compare the text and the
  // payout with.
  const float earned = IdleEarningsManager::Instance()->TotalIdleEarnings();
  // Below one coin the dialog is not due, and the checks that follow would have nothing to look
  // at.
  ASSERT_GE(earned, 1.0f);
  int ended = 0;
  Chain().OnCheckForAutoOpenPopUps([&] { ++ended; });
  ASSERT_TRUE(Dialog().IsActive());
  EXPECT_EQ(ended, 0) << "the chain waits for the dialog";
  EXPECT_TRUE(Dialog().IsWelcomeView());
  EXPECT_TRUE(Dialog()._welcomeView.Get()->activeSelf());
  // The dialog holds two forms, and only the one that fits the situation may be active.
  EXPECT_FALSE(Dialog()._miniGameReturnView.Get()->activeSelf());
  EXPECT_EQ(Dialog()._welcomeInfoText.Get()->text(), "You've been away for 2h\nBut your town has made money for 1h.");
  EXPECT_EQ(Dialog()._currencyCounts[0].Get()->text(), engine::ToString(earned));
  EXPECT_EQ(Dialog()._gemCountText.Get()->text(), "x30");
  // Lets the dialog finish opening before it is collected.
  Frames(40);
  const double before = CoinAmount();
  Dialog().OnCollect();
  EXPECT_DOUBLE_EQ(CoinAmount(), before + earned);
  EXPECT_EQ(ended, 1) << "collecting lets the chain go on at once";
  Frames(40);
  EXPECT_FALSE(Dialog().IsActive());
}

// The gem option costs 30 gems and pays three times the earnings. With 29 gems it changes nothing
// and says so in a toast; with 30 the balance falls to 0.
TEST_F(ViewsTownPopups, TheGemOptionNeedsThirtyGems) {
  ComeBackAfter(2);
  const float earned = IdleEarningsManager::Instance()->TotalIdleEarnings();
  Currency& gems = *DataManager::Instance()->GetCurrency(2);
  Chain().OnCheckForAutoOpenPopUps();
  Frames(40);
  gems.SetValue(29);
  const double before = CoinAmount();
  Dialog().OnGemButton();
  EXPECT_EQ(LastToast(), "Not enough gems");
  EXPECT_DOUBLE_EQ(CoinAmount(), before);
  EXPECT_TRUE(Dialog().CanHide()) << "the dialog stays open";
  // The refused press left the coins alone, so the balance read before it still serves for the
  // second comparison.
  gems.SetValue(30);
  Dialog().OnGemButton();
  EXPECT_FLOAT_EQ(gems.Value(), 0);
  EXPECT_DOUBLE_EQ(CoinAmount(), before + 3.0 * earned);
}

// An item id of 2 with a count of 12 must both read 0 after Show. The dialog is opened directly
// here, so the clearing belongs to Show and not to the chain.
TEST_F(ViewsTownPopups, ShowingTheDialogConsumesTheLastCollectedItem) {
  ComeBackAfter(2);
  InventoryManager& inventory = *InventoryManager::Instance();
  inventory.SetLastCollectedItemId(2);
  inventory.SetLastCollectedItemCount(12);
  Dialog().Show();
  EXPECT_EQ(inventory.LastCollectedItemId(), 0) << "either form consumes the last collected item";
  EXPECT_EQ(inventory.LastCollectedItemCount(), 0);
}

TEST_F(ViewsTownPopups, AnUnwiredOrEmptyReopeningLinkReportsAtOnce) {
  StartWithHud();
  auto* opener = Chain().GetAutoOpenChecker<BuildingUpgradeViewOpener>();
  ASSERT_NE(opener, nullptr);
  int restored = 0;
  // The selection is restored even though no building turns out to be selected.
  opener->restoreLastSelection = [&] { ++restored; };
  // With no slot to tap, the link counts as not due and the chain goes on within the same call.
  opener->lastSelectedBuildingSlot = [] { return static_cast<BuildingSlot*>(nullptr); };
  int ended = 0;
  Chain().OnCheckForAutoOpenPopUps([&] { ++ended; });
  EXPECT_EQ(restored, 1);
  EXPECT_EQ(ended, 1);
}

// Reopening a screen pauses the chain instead of finishing it. The callback count stays at 0 until
// the screen is reported closed, and only then is the next link asked.
TEST_F(ViewsTownPopups, AReopeningLinkTapsTheSelectedBuildingAndEndsTheChain) {
  StartWithHud();
  auto* opener = Chain().GetAutoOpenChecker<BuildingUpgradeViewOpener>();
  // The link asks for the slot when the chain reaches it, so the lambda holds a handle and
  // resolves it at that moment.
  engine::Handle<BuildingSlot> slot(&Slot(1));
  opener->lastSelectedBuildingSlot = [slot] { return slot.Get(); };
  int ended = 0;
  Chain().OnCheckForAutoOpenPopUps([&] { ++ended; });
  EXPECT_EQ(ended, 0) << "an opener that reopens a screen reports nothing; later links do not run";
  EXPECT_EQ(Chain().CurrentCheckingIndex(), 2);
  // Stands in for the player closing the upgrade screen.
  opener->OnBuildingUpgradeViewClosed();
  EXPECT_EQ(ended, 1) << "the next link (build screen, unwired) is not due, so the chain ends";
}

// One text typed into a developer field and whether the panel should accept it.
struct DevCase {
  const char* name;
  const char* typed;
  bool valid;
};

// Each text goes through the gem field. An accepted one sets the balance and shows a toast; a
// refused one leaves the balance alone and opens the prompt. Spaces around a number are allowed,
// so " 7 " sets 7.
TEST_F(ViewsTownPopups, DeveloperFieldsAcceptOnlyWholeNumbersOfZeroOrMore) {
  StartWithHud();
  auto& dev = *Ui().GetView<DevelopmentOptionsView>();
  dev.Show();
  Frames(40);
  const DevCase cases[] = {{"zero", "0", true},        {"plain", "250", true},
                           {"spaces", " 7 ", true},    {"negative", "-5", false},
                           {"letters", "abc", false},  {"empty", "", false},
                           {"fraction", "1.5", false}, {"too large", "99999999999", false}};
  for (const DevCase& c : cases) {
    SCOPED_TRACE(c.name);
    Currency& gems = *DataManager::Instance()->GetCurrency(2);
    // 3 is none of the accepted values, so both a change and the lack of one can be seen.
    gems.SetValue(3);
    dev.gemsInputField.Get()->SetContentType(engine::ui::ContentType::Standard);  // as a paste would arrive
    dev.gemsInputField.Get()->SetTextWithoutNotify(c.typed);
    dev.OnButtonClick_SetGems();
    if (c.valid) {
      // The parsed result is dereferenced only in this branch, where the text is known to hold a
      // number.
      EXPECT_FLOAT_EQ(gems.Value(), static_cast<float>(*DevelopmentOptionsView::ParseWholeNumber(c.typed)));
      EXPECT_EQ(LastToast(), "Success !");
      EXPECT_FALSE(Prompt().IsActive());
    } else {
      EXPECT_FLOAT_EQ(gems.Value(), 3) << "nothing changes";
      EXPECT_TRUE(Prompt().IsActive());
      EXPECT_EQ(Prompt().userMsgText.Get()->text(), "Enter Valid Value !");
      // The prompt is closed without waiting for its slide and set up again. If it stayed open,
      // the next refused text would find it active and pass without having opened it.
      Prompt().OnForceHideOnly();
      Prompt().Init();
    }
    Frames(130);  // lets the toast end
  }
}

// Texts are set without notifying, so only the button handler can apply them. Zero is a valid coin
// amount, not an empty field.
TEST_F(ViewsTownPopups, DeveloperPanelSetsCoinsItemsAndTheTownTimeScale) {
  StartWithHud();
  auto& dev = *Ui().GetView<DevelopmentOptionsView>();
  dev.Show();
  EXPECT_EQ(dev.tovrenTimeScaleInputField.Get()->text(), "1");
  dev.coinsInputField.Get()->SetTextWithoutNotify("0");
  dev.OnButtonClick_SetCoins();
  EXPECT_DOUBLE_EQ(CoinAmount(), 0);
  dev.waterInputField.Get()->SetTextWithoutNotify("12");
  dev.OnButtonClick_SetWater();
  EXPECT_EQ(InventoryManager::Instance()->GetInventoryItemAmount(2), 12);
  dev.tovrenTimeScaleInputField.Get()->SetTextWithoutNotify("3");
  dev.OnButtonClick_SetTovrenTimeScale();
  EXPECT_FLOAT_EQ(TovrenManager::TovrenTimeScale(), 3);
  // The time scale is static and would outlive this test's town, so it goes back to 1.
  TovrenManager::SetTovrenTimeScale(1);
  // After the view is set up again, its fields must agree with the coins and water just stored.
  dev.InitView();
  EXPECT_EQ(dev.coinsInputField.Get()->text(), "0");
  EXPECT_EQ(dev.waterInputField.Get()->text(), "12");
}

TEST_F(ViewsTownPopups, DeveloperPanelHostsThePipeStepSetterOnTheHosesSpeedComponent) {
  StartWithHud();
  auto& dev = *Ui().GetView<DevelopmentOptionsView>();
  dev.Show();
  Frames(40);
  auto* setter = dev.gameObject().GetComponentInChildren<ComponentUpgradeValueSetView>(true);
  ASSERT_NE(setter, nullptr) << "the developer options carry the pipe step setter";
  ASSERT_NE(setter->tempComponent, nullptr) << "bound to the hose's speed component";
  // Compares pointers, not contents: a step set on a separate copy would never reach the hose.
  EXPECT_EQ(setter->tempComponent, BaseComponentConfig_SO::Load("MiniGame/Upgrades/PipeSpeedConfig"))
      << "the very asset the hose reads";
  engine::ui::InputField* field = setter->upgradeValueIncreaseInputField.Get();
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->text(), engine::ToString(setter->GetUpgradeIncreaseValue())) << "shows the current step";
  ASSERT_NE(setter->upgradeButton.Get(), nullptr);
  // Text that is not a number gets the same prompt as the other developer fields.
  field->SetTextWithoutNotify("oops");
  setter->OnValueChanged_UpgradeIncrease();
  EXPECT_TRUE(Prompt().IsActive());
  EXPECT_EQ(Prompt().userMsgText.Get()->text(), "Enter Valid Value !");
}

// The hide action belongs to one showing. It runs when the rated view closes, and a later plain
// Show and Hide must not run it again.
TEST_F(ViewsTownPopups, RatingStoresTheFlagBeforeThanksAndItSurvivesARestart) {
  StartWithHud();
  EXPECT_FALSE(RateUsView::IsRated());
  auto& rate = *Ui().GetView<RateUsView>();
  int hidden = 0;
  rate.ShowWithHideAction([&] { ++hidden; });
  Frames(40);
  rate.OnButtonClick_RateUs();
  // Checked straight after the press with no frame in between, so the flag is stored even if the
  // game closes while the thanks are on screen.
  EXPECT_EQ(engine::Prefs::GetInt("GameRateUsPlayerPref"), 1);
  EXPECT_EQ(Prompt().userMsgText.Get()->text(), "Thank you !");
  Frames(60);
  EXPECT_EQ(hidden, 1);
  rate.Show();
  Frames(40);
  rate.Hide();
  Frames(60);
  EXPECT_EQ(hidden, 1) << "the hide action runs once";
  StopTown();
  // The town is built anew here, so the flag can only come from the stored preference.
  StartWithHud(/*again=*/true);
  EXPECT_TRUE(RateUsView::IsRated());
}

// Opening the view puts each knob in place with no slide, while a change by the player stores the
// value at once and moves the knob over several frames.
TEST_F(ViewsTownPopups, SettingsSwitchesReadTheirStateSilentlyAndSlideOnChange) {
  StartWithHud();
  // Set before Show, so the switch has an off state to pick up when it opens.
  Vibrator::SetIsVibrateOn(false);
  auto& settings = *Ui().GetView<SettingsView>();
  settings.Show();
  SettingToggle& vibration = *settings.vibrationToggle.Get();
  EXPECT_FALSE(vibration.mainToggle.Get()->isOn());
  EXPECT_EQ(vibration.toggleSetImage.Get()->transform().position(), vibration.offPosition.Get()->position())
      << "the knob is already in place";
  SettingToggle& sound = *settings.soundToggle.Get();
  // The sound has to be on first, or switching it off would be no change and nothing would slide.
  ASSERT_TRUE(sound.mainToggle.Get()->isOn());
  sound.mainToggle.Get()->SetIsOn(false);
  EXPECT_FALSE(SoundHandler::Instance()->IsSFXOn()) << "the switch stores at once";
  EXPECT_EQ(sound.image.Get()->sprite(), sound.offSprite);
  // No frame has run since the switch changed, so the knob cannot have arrived yet; 15 frames
  // later it has.
  EXPECT_NE(sound.toggleSetImage.Get()->transform().position(), sound.offPosition.Get()->position()) << "sliding";
  Frames(15);
  EXPECT_EQ(sound.toggleSetImage.Get()->transform().position(), sound.offPosition.Get()->position());
}

// The button looks for a reservoir in the town and taps it, so the expected result is recorded
// from a real tap instead of being written out twice. Without a matching building the buttons do
// nothing.
TEST_F(ViewsTownPopups, AddMoreWaterTapsTheReservoirAsAPlayerTapAndDoesNothingWithoutOne) {
  StartWithHud();
  auto screens = std::make_shared<RecordingScreens>();
  TownScreenServices::Install(screens);
  Main().OnAddMoreWaterButton();
  EXPECT_TRUE(screens->upgradeScreens.empty()) << "no reservoir, no tap";
  // Puts building 105, the reservoir, into slot 6, which is why the recorded list is {6}.
  Place(105, 6);
  Slot(6).CityBuilding()->OnTap_InteractWithBuilding();
  // Copied, because the recorder's list is cleared before the button is tried.
  const std::vector<int> byTap = screens->upgradeScreens;
  ASSERT_EQ(byTap, std::vector<int>{6}) << "a tap on the reservoir opens its upgrade screen";
  screens->upgradeScreens.clear();
  Main().OnAddMoreWaterButton();
  EXPECT_EQ(screens->upgradeScreens, byTap) << "the button behaves exactly like a tap on the reservoir";
  screens->upgradeScreens.clear();
  Main().OnAddMoreElectricityButton();
  Main().OnAddMoreLandDeedsButton();
  EXPECT_TRUE(screens->upgradeScreens.empty()) << "the town has no generator and no land-deed building";
  // The installed service is shared by the whole program, so the recorder is taken out again at
  // the end.
  TownScreenServices::Install(nullptr);
}

}  // namespace
}  // namespace game::testing
