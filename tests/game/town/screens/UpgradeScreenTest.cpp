// The upgrade screen inside the running game: tiles, details, purchase, progress, next button,
// remembered selection, information panes, shortage alert and its routes.
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/GlyphIcons.h"
#include "engine/text/ColorTags.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

#include "game/foundation/economy/CoinCurrency.h"
#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/foundation/managers/SceneLoader.h"
#include "game/interface/views/MainView.h"
#include "game/interface/views/ToastMessageView.h"
#include "game/scenes/TownUpgradeScreens.h"
#include "game/town/buildings/TownScreenServices.h"
#include "game/town/screens/BuildingsUpgradeView.h"

#include "tests/scenarios/TownFixture.h"

namespace game::testing {
namespace {

using nlohmann::json;

/// Routes the buildings' taps to the screen under test.
class ScreenRouting : public TownScreenServices {
 public:
  // Takes a reference but keeps a handle, so each forwarded call looks the screen up again and
  // does nothing when the lookup yields null.
  explicit ScreenRouting(BuildingsUpgradeView& view) : view_(&view) {}
  void ShowBuildingsUpgradeView(BuildingSlot& slot) override {
    if (auto* v = view_.Get()) v->Show(slot);
  }
  void ShowWaterGameView(BuildingSlot& slot, int cost) override {
    if (auto* v = view_.Get()) v->ShowWaterGameView(slot, cost);
  }
  // The action is moved on to the screen, which keeps it until the play button runs it or the next
  // Show clears it.
  void SetMiniGameplayView(std::function<void()> action) override {
    if (auto* v = view_.Get()) v->SetMiniGameplayView(std::move(action));
  }

 private:
  engine::Handle<BuildingsUpgradeView> view_;
};

// Any type other than "coin" gives an item cost, and the id then names an inventory item instead
// of a currency. Cost("item", 4, 5) is five coal, Cost("coin", 1, 100) is a hundred coins.
json Cost(const std::string& type, int id, int amount) {
  if (type == "coin") return {{"$type", "BuildingUpgradeCurrencyCost"}, {"currencyId", id}, {"currencyAmount", amount}};
  return {{"$type", "BuildingUpgradeInventoryItemCost"}, {"inventoryItemId", id}, {"inventoryItemCost", amount}};
}

// A level with a free choice of costs, for tracks that ask for items. The requirements are left
// empty, so the costs alone decide whether the level can be bought.
json LevelWith(int level, json costs, json perks) {
  return {{"level", level},
          {"buildingUpgradeCosts", std::move(costs)},
          {"buildingUpgradeRequirements", json::array()},
          {"buildingUpgradePerks", std::move(perks)}};
}

// Hidden rows are left over from the pool and may hold old texts, so they are skipped; the order
// of the shown ones is kept. Colour tags stay in the text, which is why expected values are built
// with Tinted.
std::vector<std::string> ActiveTexts(const std::vector<engine::Handle<UIImageTextView>>& rows) {
  std::vector<std::string> texts;
  for (const auto& h : rows)
    if (UIImageTextView* row = h.Get(); row && row->gameObject().activeSelf()) texts.push_back(row->viewText->text());
  return texts;
}

// Turns mantissa and power of ten into one number, so that 5 with exponent 1 reads as 50 and
// balances before and after a purchase can be compared.
double CoinAmount() {
  const BigNumber big = DataManager::Instance()->GetCoinCurrency()->BigValue();
  return BigNumber::ScaleByPowerOfTen(big.mantissa, big.exponent);
}

// Null counts as not active, so a missing object fails an expectation instead of crashing the
// test. Only the object's own flag is read; a hidden parent does not make the result false.
bool Active(engine::GameObject* go) { return go && go->activeSelf(); }
// The same question for a handle to a component, answered by the game object that carries it. An
// empty handle is not active.
template <class C>
bool Active(const engine::Handle<C>& c) {
  return c.Get() && c->gameObject().activeSelf();
}

// Fixture for the upgrade screen. Extra and the With helpers collect assets and must be called
// before StartWithScreen, which registers them and starts the town; buildings are placed after it,
// and then the screen is shown.
class UpgradeScreenTest : public TownTest {
 protected:
  void TearDown() override {
    // The routing is removed before the base class ends the town, so that later taps are no longer
    // sent to this test's screen.
    TownScreenServices::Install(nullptr);
    TownTest::TearDown();
  }

  /// Starts town 7 (houses without construction time) and builds the screen on a canvas of its own.
  void StartWithScreen() {
    RegisterTestTown(/*houseInstallSeconds=*/0);
    // The place of this loop matters: after the town's own registration, so that an equal path
    // such as Test/Buildings/House replaces the standard asset, and before StartTown, so that the
    // town starts with the replaced data.
    for (auto& [path, data] : extraAssets_) engine::Resources::RegisterJson(path, data);
    StartTown();
    engine::GameObject& canvas = engine::GameObject::Create<engine::ui::RectTransform>("UpgradeTestCanvas");
    canvas.AddComponent<engine::ui::Canvas>();
    canvas.AddComponent<engine::ui::CanvasScaler>().SetReferenceResolution({1080, 1920});
    BuildTownUpgradeScreens(canvas.transform());
    view_ = canvas.GetComponentInChildren<BuildingsUpgradeView>(true);
    ASSERT_NE(view_, nullptr) << "the builder must make a BuildingsUpgradeView under the canvas";
    view_->Init();
    // Installed only now because the routing needs the finished view. From here a tap on a slot
    // and a direct view_->Show lead to the same screen.
    TownScreenServices::Install(std::make_shared<ScreenRouting>(*view_));
    // Each test starts with 1000 coins, enough for the three house levels bought in a row further
    // down; tests about shortages lower the balance themselves.
    Coins().SetValue(1000);
  }
  /// Adds an asset registered after the town's own, so it can add to or replace them.
  void Extra(const std::string& path, json data) { extraAssets_.emplace_back(path, std::move(data)); }
  /// A kitchen track of 3 servers and 5 s of serving, whose one level adds a server and takes a second off.
  void ExtraKitchenTrack() {
    // Default values and level perks add up: 3 servers plus 1 make 4, and 5 seconds with a change
    // of -1 make 4. The negative number is a gain here, as serving gets shorter.
    Extra("Test/Upgrades/Kitchen",
          {{"componentId", 9003},
           {"buildingDefaultPerkValues",
            json::array({{{"$type", "ServerCountIncreaseUpgradePerk"}, {"serverCountIncrease", 3}},
                         {{"$type", "ServiceSpeedIncreaseUpgradePerk"}, {"serviceSpeedIncrease", 5}}})},
           {"baseBuildingUpgradeLevelInfos",
            json::array({Level(
                1, 100,
                json::array({{{"$type", "ServerCountIncreaseUpgradePerk"}, {"serverCountIncrease", 1}},
                             {{"$type", "ServiceSpeedIncreaseUpgradePerk"}, {"serviceSpeedIncrease", -1}}}))})}});
  }
  /// Turns the bank of slot 4 into an electricity generator whose single level burns coal.
  void WithGenerator() {
    // The single level costs 5 coal, item 4, and rewards 10 electricity, item 3. With no coin cost
    // on it, coal is the only thing that can be short for this building.
    Extra(
        "Test/Upgrades/Boiler",
        {{"componentId", 9010},
         {"baseBuildingUpgradeLevelInfos",
          json::array({LevelWith(
              1, json::array({Cost("item", 4, 5)}),
              json::array({{{"$type", "InventoryRewardPerk"}, {"inventoryItemId", 3}, {"inventoryReward", 10}}}))})}});
    // Stored under the bank's path and with the bank's id 103, so Place(103, 4) works unchanged
    // and puts up a generator. The structure type 107 links it to the name and the template below.
    Extra("Test/Buildings/Bank103", {{"$type", "ElectricityGeneratorCommunityBuildingDataSO"},
                                     {"buildingType", 4},
                                     {"buildingStructureType", 107},
                                     {"buildingId", 103},
                                     {"buildingUpgradesDataSO", {{"buildingUpgrades", {"Test/Upgrades/Boiler"}}}}});
    // This replaces the town's list of names, so the standard structures are repeated next to the
    // new 107; an id left out here would no longer have a name.
    Extra("Data/CityBuildingStructureTypeIds",
          {{"idMapping", json::array({{{"id", 101}, {"name", "TestHouse"}},
                                      {{"id", 103}, {"name", "TestBank"}},
                                      {{"id", 105}, {"name", "TestReservoir"}},
                                      {{"id", 106}, {"name", "TestDiner"}},
                                      {{"id", 107}, {"name", "TestGenerator"}}})}});
    // The last part of the template path is the name given to 107 above, and the two have to
    // match. Unlike the assets, the template is registered at once instead of waiting for
    // StartWithScreen.
    engine::Templates::Register("Buildings/TestGenerator", [](engine::Transform* parent) -> engine::GameObject& {
      return MakeBuilding<ElectricityGeneratorCommunityBuilding>(parent, false);
    });
  }
  /// House 101's rooms: level 1 asks coins, water and electricity (or what `level1Costs` says).
  void WithHouseItemCosts(json level1Costs) {
    // Replaces the rooms track with a shorter one of two levels. The second costs 100 coins, so
    // the track still has something to buy after the level under test.
    Extra("Test/Upgrades/Rooms",
          {{"componentId", 9001},
           {"baseBuildingUpgradeLevelInfos",
            json::array({LevelWith(1, std::move(level1Costs), Income(5)), Level(2, 100, Income(5))})}});
  }

  std::string Hex(engine::Color c) const { return engine::ColorTags::ToHex(c); }
  std::string Tinted(const std::string& text, engine::Color c) const { return engine::ColorTags::Wrap(text, c); }
  // Reads the saved player record rather than the screen, so it proves that a purchase was stored.
  // The index is the track's position in the building, not its component id, and the slot must
  // already hold a building.
  int SavedLevel(int slotId, int index) const {
    return Record().GetSlotDataOf(slotId)->GetBuildingUpgradeLevelOfFacilityIndex(index);
  }
  // The screen keeps its tiles and hides the surplus, so the generated list can be longer than
  // what the player sees; only the visible ones are returned, in their order.
  std::vector<SingleUpgradeUIView*> ActiveTiles() const {
    std::vector<SingleUpgradeUIView*> tiles;
    for (const auto& h : view_->GeneratedBuildingUpgradeViews())
      if (h.Get() && h->gameObject().activeSelf()) tiles.push_back(h.Get());
    return tiles;
  }
  bool ToastShows(const std::string& message) const {
    ToastMessageView* toast = ToastMessageView::Instance();
    if (!toast) return false;
    // Hidden texts are searched as well and then sorted out by activeInHierarchy, so an old
    // message left in a hidden toast does not count as shown.
    for (auto* text : toast->gameObject().GetComponentsInChildren<engine::ui::Text>(true))
      if (text->text() == message && text->gameObject().activeInHierarchy()) return true;
    return false;
  }

  BuildingsUpgradeView* view_ = nullptr;
  std::vector<std::pair<std::string, json>> extraAssets_;
};

// ---- tiles, details and purchase

TEST_F(UpgradeScreenTest, ATrackAtLevelZeroShowsTheNewInstallMarkTheGainAndTheCostsAndRedrawsOnCoinChanges) {
  StartWithScreen();
  Place(101, 2);
  // Goes through the slot's tap and the installed services instead of calling Show, so it also
  // checks the way from the building to the screen.
  Slot(2).OnButtonClick_Interact();
  ASSERT_TRUE(view_->IsActive()) << "a tap on an installed house with tracks must open the screen";
  EXPECT_EQ(view_->buildingUpgradeLevelText->text(), "Level 0");
  EXPECT_EQ(ActiveTexts(view_->upgradePerksUITextViews),
            std::vector<std::string>{Tinted("+5", view_->upgradeTextColor)})
      << "a zero total is not written; only the coloured gain of level 1";
  EXPECT_EQ(ActiveTexts(view_->upgradeCostUITextViews),
            std::vector<std::string>{Tinted("100", view_->_enoughCoinTextColor)});
  ASSERT_EQ(ActiveTiles().size(), 1u);
  SingleUpgradeUIView& tile = *ActiveTiles()[0];
  EXPECT_TRUE(Active(tile.newInstallSignTransform.Get()));
  EXPECT_EQ(tile.newInstallIcon->sprite(), tile.orangeIcon) << "level 1 is affordable: orange mark";
  EXPECT_FALSE(Active(tile.FullyupgradeTransform.Get()));
  EXPECT_TRUE(Active(view_->upgradeButton));
  EXPECT_EQ(view_->_upgradeBtnImg->sprite(), view_->_greenBtnBase);

  Coins().SetValue(10);  // the coin listener redraws the open screen
  EXPECT_EQ(ActiveTexts(view_->upgradeCostUITextViews),
            std::vector<std::string>{Tinted("100", view_->_noCoinTextColor)});
  // The tile fetched before the coin change is read again: the redraw updates the existing tile,
  // so the reference stays good and its mark turns from orange to grey.
  EXPECT_EQ(tile.newInstallIcon->sprite(), tile.greyIcon);
  EXPECT_EQ(view_->_upgradeBtnImg->sprite(), view_->_greyBtnBase);
}

TEST_F(UpgradeScreenTest, UpgradingBuysOneLevelAndRefusesWithAToastWhenItCannotBePaid) {
  StartWithScreen();
  Place(101, 2);
  view_->Show(Slot(2));
  view_->OnButtonClick_UpgradeBuilding();
  EXPECT_EQ(SavedLevel(2, 0), 1);
  EXPECT_EQ(view_->buildingUpgradeLevelText->text(), "Level 1");
  EXPECT_EQ(view_->buildingUpgradeProgress->text(), "1/3");
  // One level is owned, so the total of 5 now stands in front in plain text and the next level's
  // gain of 5 follows in colour.
  EXPECT_EQ(ActiveTexts(view_->upgradePerksUITextViews),
            std::vector<std::string>{"5" + Tinted("+5", view_->upgradeTextColor)});
  EXPECT_TRUE(Active(ActiveTiles()[0]->upgradableTransform.Get()))
      << "an owned track below its top shows the upgradable mark";

  // The second level costs more than 50, so this press has to be refused. The level, the toast and
  // the balance are then checked, because a refusal must change neither the record nor the coins.
  Coins().SetValue(50);
  view_->OnButtonClick_UpgradeBuilding();
  EXPECT_EQ(SavedLevel(2, 0), 1) << "an unaffordable level must not be bought";
  EXPECT_TRUE(ToastShows(BuildingsUpgradeView::kRequirementNotMetMessage));
  EXPECT_DOUBLE_EQ(CoinAmount(), 50) << "a refused purchase pays nothing";
}

TEST_F(UpgradeScreenTest, ATrackAtItsTopLevelShowsMaxLevelNoCostsTheNextButtonAndBuysNothingMore) {
  StartWithScreen();
  Place(101, 2);
  view_->Show(Slot(2));
  // Three presses take the rooms track from level 0 to its top level 3. Each level adds 5 to the
  // income, which gives the 15 expected below.
  for (int i = 0; i < 3; ++i) view_->OnButtonClick_UpgradeBuilding();
  ASSERT_EQ(SavedLevel(2, 0), 3);
  EXPECT_EQ(view_->buildingUpgradeProgress->text(), BuildingsUpgradeView::kMaxLevelText);
  Frames(60);  // a purchase animates the bar over fillTime
  EXPECT_FLOAT_EQ(view_->progressFillBar->FillAmount, 1.0f);
  EXPECT_TRUE(ActiveTexts(view_->upgradeCostUITextViews).empty());
  EXPECT_EQ(ActiveTexts(view_->upgradePerksUITextViews), std::vector<std::string>{"15"}) << "no gain at the top";
  EXPECT_FALSE(Active(view_->upgradeButton));
  EXPECT_TRUE(Active(view_->nextButton));
  EXPECT_TRUE(Active(ActiveTiles()[0]->FullyupgradeTransform.Get()));
  EXPECT_FALSE(Active(ActiveTiles()[0]->upgradableTransform.Get()));

  const double coins = CoinAmount();
  // Hiding the button is not enough, as the handler can be called without it; it has to recognise
  // the top level itself and return before paying.
  view_->OnButtonClick_UpgradeBuilding();  // as a tutorial press would, with the button hidden
  EXPECT_EQ(SavedLevel(2, 0), 3);
  EXPECT_DOUBLE_EQ(CoinAmount(), coins) << "nothing is paid above the top level";
}

TEST_F(UpgradeScreenTest, NextWrapsToTheFirstTrackAndTilesLeftFromABiggerBuildingStayHidden) {
  // The second track has a single level and its own component id, 9005, so that it can be told
  // from the rooms track and found again by that id.
  Extra("Test/Upgrades/Garden",
        {{"componentId", 9005}, {"baseBuildingUpgradeLevelInfos", json::array({Level(1, 100, Income(1))})}});
  Extra(
      "Test/Buildings/House",
      TestHouse({{"buildingUpgradesDataSO", {{"buildingUpgrades", {"Test/Upgrades/Rooms", "Test/Upgrades/Garden"}}}}}));
  StartWithScreen();
  Place(101, 2);
  Place(105, 6);
  view_->Show(Slot(2));
  const auto& tracks = Data(101)->GetUpgradeTracks();
  // Checked before stepping through the tracks: a house with two tracks must have made two tiles,
  // which the reservoir then has to share.
  ASSERT_EQ(ActiveTiles().size(), 2u);
  view_->OnButtonClick_NextUpgrade();
  EXPECT_EQ(view_->SelectedBuildingUpgradeDataSO(), tracks[1]);
  view_->OnButtonClick_NextUpgrade();
  EXPECT_EQ(view_->SelectedBuildingUpgradeDataSO(), tracks[0]) << "the last track wraps to the first";
  EXPECT_EQ(view_->GetSingleUpgradeUIViewOfComponent(9005)->UpgradeData(), tracks[1]);
  // The progress counts the levels of all tracks together: three for the rooms and one for the
  // garden make 4, with none bought yet.
  EXPECT_EQ(view_->buildingUpgradeProgress->text(), "0/4");

  view_->Show(Slot(6));  // the reservoir: one track
  EXPECT_EQ(view_->GeneratedBuildingUpgradeViews().size(), 2u) << "tiles are reused, never destroyed";
  ASSERT_EQ(ActiveTiles().size(), 1u) << "the surplus tile stays hidden";
  view_->OnButtonClick_NextUpgrade();
  EXPECT_EQ(view_->SelectedBuildingUpgradeDataSO(), Data(105)->GetUpgradeTracks()[0])
      << "a single track reselects itself";
}

TEST_F(UpgradeScreenTest, PerkRowsWriteNegativeGainsAsTheyAreAndTwoAttendeesPerServer) {
  ExtraKitchenTrack();
  StartWithScreen();
  Place(106, 7);
  // StartWithScreen removes the construction time of houses only, so the diner is marked as
  // installed by hand before its screen is shown.
  Slot(7).SetIsInstalled(true);
  view_->Show(Slot(7));
  const engine::Color gain = view_->upgradeTextColor;
  // Each row is the present total followed by the coloured change. 3 servers gain 1, their 6
  // attendees gain 2, and 5 seconds change by -1, which must not be written as "+-1".
  EXPECT_EQ(ActiveTexts(view_->upgradePerksUITextViews),
            (std::vector<std::string>{"3" + Tinted("+1", gain), "6" + Tinted("+2", gain), "5" + Tinted("-1", gain)}))
      << "servers, then their attendees (twice the servers), then the serving time with its own minus sign";

  // The restaurant's pane: coins per serving without "/h", attendees and serving time.
  EXPECT_TRUE(Active(view_->serviceBuildingGenerationView.Get()));
  EXPECT_FALSE(Active(view_->commonBuildingGenerationView.Get()));
  EXPECT_EQ(view_->attendeeTextView->viewText->text(), "6");
  EXPECT_EQ(view_->serveTimeTextView->viewText->text(), "5s");
  EXPECT_EQ(view_->currencyTextView->viewText->text(), "3");
}

TEST_F(UpgradeScreenTest, EveryPerkCostAndServiceRowShowsAColourIcon) {
  ExtraKitchenTrack();
  StartWithScreen();
  ASSERT_NE(view_->miniGameIcon->sprite(), nullptr) << "the play button shows a picture before a building swaps it in";
  EXPECT_TRUE(engine::GlyphIcons::IsDefined(view_->miniGameIcon->sprite()->name));
  Place(106, 7);
  Slot(7).SetIsInstalled(true);
  view_->Show(Slot(7));
  std::vector<UIImageTextView*> rows;
  // Only visible rows are collected, since a spare row of the pool has no duty to carry an icon.
  for (const auto& row : view_->upgradePerksUITextViews)
    if (Active(row)) rows.push_back(row.Get());
  for (const auto& row : view_->upgradeCostUITextViews)
    if (Active(row)) rows.push_back(row.Get());
  ASSERT_EQ(rows.size(), 4u) << "servers, attendees, serving time and the coin cost";
  // The three rows of the service pane are fixed fields and not part of the pools, so they are
  // added by hand; together with the four above, seven rows are checked.
  rows.push_back(view_->attendeeTextView.Get());
  rows.push_back(view_->serveTimeTextView.Get());
  rows.push_back(view_->currencyTextView.Get());
  for (UIImageTextView* row : rows) {
    ASSERT_NE(row, nullptr);
    SCOPED_TRACE(row->gameObject().name());
    const auto sprite = row->viewImage->sprite();
    ASSERT_NE(sprite, nullptr) << "a row without an icon draws a blank square";
    // A sprite object alone is not enough: its name must also be known to the glyph icons,
    // otherwise there would be no picture behind it.
    EXPECT_TRUE(engine::GlyphIcons::IsDefined(sprite->name)) << sprite->name;
    EXPECT_EQ(row->viewImage->color(), engine::Color::White()) << "colour icons are drawn untinted";
  }
}

TEST_F(UpgradeScreenTest, AHouseShowsItsHourlyCoinsInTheCommonPane) {
  StartWithScreen();
  Place(101, 2);
  view_->Show(Slot(2));
  EXPECT_TRUE(Active(view_->commonBuildingGenerationView.Get()));
  EXPECT_TRUE(Active(view_->currencyTextView));
  // A house earns by the hour and gets the "/h" ending, unlike the diner, whose coins are counted
  // per serving and written as a bare number.
  EXPECT_EQ(view_->currencyTextView->viewText->text(), "10/h");
  EXPECT_FALSE(Active(view_->attendeeTextView));
}

// ---- remembered selection

TEST_F(UpgradeScreenTest, TheSelectionLeftForAMiniGameIsRestoredOnceAndOnlyForItsSlot) {
  Extra("Test/Upgrades/Garden",
        {{"componentId", 9005}, {"baseBuildingUpgradeLevelInfos", json::array({Level(1, 100, Income(1))})}});
  Extra(
      "Test/Buildings/House",
      TestHouse({{"buildingUpgradesDataSO", {{"buildingUpgrades", {"Test/Upgrades/Rooms", "Test/Upgrades/Garden"}}}}}));
  StartWithScreen();
  Place(101, 2);
  Place(105, 6);
  view_->Show(Slot(2));
  const auto garden = Data(101)->GetUpgradeTracks()[1];
  // Picks the second track, because the first is also the default of a plain show and could not
  // prove that the selection was restored.
  view_->ShowSingleUpgradeSelectedWithHighlight(garden);
  bool played = false;
  // The action has to be set after Show, which clears it; set before, the play button would have
  // nothing to run.
  view_->SetMiniGameplayView([&played] { played = true; });
  // Stores slot 2 and component 9005 in the popup manager and then runs the action. The two ids
  // are what a later Show uses to find the track again.
  view_->OnButtonClick_StartMiniGamePlay();
  EXPECT_TRUE(played);
  SceneChangePopupManager* popups = SceneChangePopupManager::Instance();
  ASSERT_NE(popups, nullptr);
  EXPECT_EQ(popups->LastSelectedBuildingSlot(), 2);
  EXPECT_EQ(popups->LastSelectedComponent(), 9005);

  view_->Show(Slot(6));
  EXPECT_EQ(popups->LastSelectedBuildingSlot(), 2) << "another building's screen leaves the selection pending";
  EXPECT_FALSE(view_->HasMiniGamePlayAction()) << "every show clears the play action";

  view_->Show(Slot(2));
  EXPECT_EQ(view_->SelectedBuildingUpgradeDataSO(), garden);
  // The matching show uses the memory up: the id goes back to -1 and the static slot pointer to
  // null, so the next show starts with the first track.
  EXPECT_EQ(popups->LastSelectedBuildingSlot(), -1);
  EXPECT_EQ(BuildingsUpgradeView::LastSelectedBuildingSlot(), nullptr);
  view_->Show(Slot(2));
  EXPECT_EQ(view_->SelectedBuildingUpgradeDataSO(), Data(101)->GetUpgradeTracks()[0]) << "the selection is used once";
}

// ---- shortage alert and routes

TEST_F(UpgradeScreenTest, TheAlertNamesTheFirstUnpaidItemAndRoutesToItsBuilding) {
  WithGenerator();
  // The order of the costs decides which shortage the alert names. Coins come first but never
  // cause an alert by themselves, then water, then electricity.
  WithHouseItemCosts(json::array({Cost("coin", 1, 100), Cost("item", 2, 10), Cost("item", 3, 5)}));
  StartWithScreen();
  Place(101, 2);
  Place(103, 4);
  // 20 water cover the 10 asked for, while 2 electricity fall short of 5, so the alert has to pass
  // over the water and name the electricity.
  InventoryManager::Instance()->SetItem(2, 20);
  InventoryManager::Instance()->SetItem(3, 2);
  view_->Show(Slot(2));
  ASSERT_TRUE(Active(view_->AlertInfo()));
  EXPECT_EQ(view_->alertInfoText->text(), BuildingsUpgradeView::kNotEnoughElectricityText);

  view_->OnButtonClick_MiniGamePlayView();
  EXPECT_EQ(view_->TargetBuildingSlot(), &Slot(4)) << "the electricity route opens the generator's screen";
  EXPECT_TRUE(view_->IsActive());
  EXPECT_TRUE(view_->HasMiniGamePlayAction()) << "with the drill game's play action";
  // The screen now shows slot 4, but the memory must hold the house in slot 2, where the player
  // was when the shortage came up.
  EXPECT_EQ(SceneChangePopupManager::Instance()->LastSelectedBuildingSlot(), 2)
      << "the collect button remembers the selection";

  // Exactly the 5 units asked for are enough. With 10 of 100 coins left, the price is the only
  // thing short.
  InventoryManager::Instance()->SetItem(3, 5);
  Coins().SetValue(10);
  view_->Show(Slot(2));
  EXPECT_FALSE(Active(view_->AlertInfo())) << "a coin shortage alone shows no alert";
}

TEST_F(UpgradeScreenTest, ACoalOnlyShortageShowsNoAlert) {
  WithGenerator();
  StartWithScreen();
  Place(103, 4);
  // The boiler level asks for 5 coal, so an empty stock makes coal the one unpaid cost; the alert
  // stays off although an item is missing.
  InventoryManager::Instance()->SetItem(4, 0);
  view_->Show(Slot(4));
  EXPECT_FALSE(Active(view_->AlertInfo()));
}

TEST_F(UpgradeScreenTest, TheWaterRouteOpensTheReservoirWithAGreyCollectButtonOnlyWhenTheCapacityIsShort) {
  StartWithScreen();
  Place(105, 6);
  // A capacity of 40 cannot hold the 50 asked for, so no amount of collecting would do, and the
  // route has to lead to the reservoir's upgrades.
  InventoryManager::Instance()->SetWaterCapacity(40);
  BuildingsUpgradeView::RouteToInventoryItem(2, 50);
  ASSERT_TRUE(view_->IsActive());
  EXPECT_EQ(view_->TargetBuildingSlot(), &Slot(6));
  EXPECT_EQ(view_->RequiredInventoryCount(), 50);
  EXPECT_TRUE(view_->IsEnoughCapacity()) << "the flag marks the shortage";
  EXPECT_TRUE(Active(view_->notEnoughtCapacityAlert.Get()));
  EXPECT_EQ(view_->collectBtn->sprite(), view_->_greyCollectBtn);
  EXPECT_FALSE(view_->collectBtn->gameObject().GetComponent<engine::ui::Button>()->interactable());

  view_->Show(Slot(6));
  EXPECT_EQ(view_->RequiredInventoryCount(), 0) << "a plain show asks for no water";
  EXPECT_FALSE(Active(view_->notEnoughtCapacityAlert.Get()));
  // Closes the screen first; if it were still open, the last check could not tell whether the
  // second route had opened it.
  view_->OnForceHideOnly();

  // The boundary case: a capacity equal to the amount already counts as enough.
  InventoryManager::Instance()->SetWaterCapacity(50);
  BuildingsUpgradeView::RouteToInventoryItem(2, 50);
  EXPECT_FALSE(view_->IsActive()) << "with capacity for the amount the water game starts without the screen";
}

TEST_F(UpgradeScreenTest, TheGeneratorsHouseTabListsEveryHouseWithItsElectricityUse) {
  WithGenerator();
  // Gives house 101 an install cost of 4 electricity, the number its rows show in the generator's
  // list.
  Extra(
      "Test/Buildings/House",
      TestHouse({{"buildingUpgradesDataSO", {{"buildingUpgrades", {"Test/Upgrades/Rooms"}}}},
                 {"buildingInstallCosts",
                  json::array(
                      {{{"$type", "BuildingInventoryItemCost"}, {"inventoryItemId", 3}, {"inventoryItemCost", 4}}})}}));
  StartWithScreen();
  Place(101, 2);
  // The same building stands in two slots, which shows that the list has a row for each placed
  // house and not one for each kind of building.
  Place(101, 3);
  Place(103, 4);
  Place(106, 7);
  view_->Show(Slot(4));
  view_->OnTabSelected(1);
  std::vector<std::string> rows;
  for (const auto& h : view_->SingleBuildingResourceUsageViews())
    if (h.Get() && h->gameObject().activeSelf())
      rows.push_back(h->_resourceName->text() + ":" + h->_imageTextView->viewText->text());
  EXPECT_EQ(rows, (std::vector<std::string>{"Electricity Distribution:0", "Electricity Distribution:4",
                                            "Electricity Distribution:4"}))
      << "one row per house in slot order (the default house has no electricity cost); the diner is not a house";
  EXPECT_FALSE(Active(view_->upgradeProgressView.Get())) << "the progress area belongs to tab 0";
  view_->OnTabSelected(0);
  EXPECT_TRUE(Active(view_->upgradeProgressView.Get()));
}

TEST_F(UpgradeScreenTest, ACorruptSavedLevelAtTheIntLimitOpensWithoutLoopingAndBuysNothing) {
  StartWithScreen();
  Place(101, 2);
  TovrenPlayerData record = Record();
  // Works on a copy of the record, which takes effect when it is handed back below. Looking for
  // the next level by adding 1 to INT_MAX would overflow a signed int, and counting up to it would
  // never reach a value beyond it.
  record.GetSlotDataOf(2)->buildingFacilityUpgradesData[0] = INT_MAX;
  TovrenManager::SetTovrenPlayerData(record);
  view_->Show(Slot(2));  // must neither loop for ever nor overflow
  EXPECT_EQ(view_->buildingUpgradeLevelText->text(), "Level " + std::to_string(INT_MAX));
  EXPECT_EQ(view_->buildingUpgradeProgress->text(), BuildingsUpgradeView::kMaxLevelText);
  const double coins = CoinAmount();
  view_->OnButtonClick_UpgradeBuilding();
  EXPECT_EQ(SavedLevel(2, 0), INT_MAX) << "a level past the top buys nothing";
  EXPECT_EQ(CoinAmount(), coins);
}

// ---- the heads-up parts the screen borrows

TEST_F(UpgradeScreenTest, TheScreenHoldsTheMissionBarWhileOpenAndShowsTheCoalCounterOnlyForTheGenerator) {
  WithGenerator();
  StartWithScreen();
  Place(101, 2);
  Place(103, 4);
  MainView* hud = MainSceneUIManager::Instance() ? MainSceneUIManager::Instance()->GetView<MainView>() : nullptr;
  ASSERT_NE(hud, nullptr) << "the town scene carries the heads-up view";
  engine::GameObject* coal = hud->_coalTopBar.Get();
  engine::Transform* bar = hud->_missionBar.Get();
  ASSERT_TRUE(coal && bar && view_->MissionBarParent());

  view_->Show(Slot(4));
  EXPECT_TRUE(coal->activeSelf()) << "the generator's screen keeps the coal counter on";
  EXPECT_EQ(bar->parent(), view_->MissionBarParent()) << "the mission bar moves into the open screen";
  // The hide is asked for only once the screen allows it, that is after the show animation; the
  // same wait stands before the second hide.
  ASSERT_TRUE(RunUntil([&] { return view_->CanHide(); }, 5)) << "the show animation ends";
  view_->Hide();
  // Checked right after Hide, before any frame: the counter goes off as soon as closing starts,
  // while the mission bar returns only when the hide has finished.
  EXPECT_FALSE(coal->activeSelf()) << "closing the screen turns the coal counter off";
  ASSERT_TRUE(RunUntil([&] { return !view_->IsActive(); }, 5));
  EXPECT_EQ(bar->parent(), hud->_defaultMissionTransfrom.Get()) << "the finished hide hands the bar back to the HUD";

  // Switched on by hand, because the earlier close left it off and the house's screen could not
  // otherwise be seen to turn it off.
  coal->SetActive(true);
  view_->Show(Slot(2));
  EXPECT_FALSE(coal->activeSelf()) << "any other building's screen turns it off";
  ASSERT_TRUE(RunUntil([&] { return view_->CanHide(); }, 5));
  view_->Hide();
  ASSERT_TRUE(RunUntil([&] { return !view_->IsActive(); }, 5));

  view_->Show(Slot(4));
  ASSERT_TRUE(coal->activeSelf());
  // No wait for the show animation here and no frames afterwards: the collect button has to close
  // the screen and turn the counter off within the press, even while the screen is still coming
  // in.
  view_->OnButtonClick_MiniGamePlayView();
  EXPECT_FALSE(coal->activeSelf()) << "the collect button leaves the screen with the coal counter off";
  EXPECT_FALSE(view_->IsActive());
}

}  // namespace
}  // namespace game::testing
