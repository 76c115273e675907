// The mine's screens: counts and their colours, the odometer, the tap gate, shortage and shop.
#include <gtest/gtest.h>

#include "game/minigames/mine/CounterAnimation.h"
#include "game/minigames/mine/MineButtons.h"
#include "game/minigames/mine/MineMainView.h"
#include "game/minigames/mine/MinePopups.h"

#include "tests/game/minigames/mine/MineTestFixture.h"

namespace game::testing {
namespace {

// Adds typed access to the mine's views and its manager. Both go through instances that OpenMine
// creates, so it must be called first.
class MineViewsTest : public MineTest {
 protected:
  template <class V>
  static V* View() {
    return MiniGameplaySceneUIManager::Instance()->GetView<V>();
  }
  static MiningMiniGameManager& Mine() { return *BaseMiniGameManager::Instance()->Convert<MiningMiniGameManager>(); }
};

// A full count of 80 stays plain; only a value above the maximum, such as 82, gets the colour tag,
// and the tag wraps the count but not the maximum.
TEST_F(MineViewsTest, ThePickAxeCountAboveItsMaximumIsGreen) {
  OpenMine();
  MineMainView* view = View<MineMainView>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->pickAxeText->text(), "80/80");
  view->SetPickAxeValue(82);
  EXPECT_EQ(view->pickAxeText->text(), "<color=green>82</color>/80");
  // The lookup takes a plain number and returns null for one without a button, so a caller must
  // check the result.
  EXPECT_EQ(view->GetMineToolTransform(3), nullptr) << "a chest has no tool button";
  EXPECT_NE(view->GetMineToolTransform(8), nullptr);
}

TEST_F(MineViewsTest, ASpendCountsThePickAxeDownAndAStartedRefillShowsItsTimer) {
  OpenMine();
  MineMainView* view = View<MineMainView>();
  UseTool(MineToolType::PickAxe, Cell(0, 0));
  // The shown count runs down over several frames, so the text is read after a second rather than
  // right after the use.
  Frames(60);
  EXPECT_EQ(view->pickAxeText->text(), "79/80");
  ASSERT_NE(view->craftingTimerObject.Get(), nullptr);
  EXPECT_TRUE(view->craftingTimerObject->activeSelf()) << "the refill countdown shows";
  EXPECT_FALSE(view->timerText->text().empty());
}

// The digits are stored units first, one per wheel: 407 becomes 7, 0, 4 and then zeros. Of
// 12345678 the six wheels keep 345678, stored as 8, 7, 6, 5, 4, 3.
TEST_F(MineViewsTest, TheOdometerShowsLeadingZerosAndDropsDigitsPastItsWheels) {
  OpenMine();
  CounterAnimation* counter = Field().counterAnimation.Get();
  ASSERT_NE(counter, nullptr);
  ASSERT_EQ(counter->_counts.size(), 6u);
  counter->SetStaticData(407);
  EXPECT_EQ(counter->_currentCounter, std::vector<int>({7, 0, 4, 0, 0, 0})) << "units first";
  // A wheel shows a digit by its height, taken from posData at that digit's index; the units wheel
  // stands at entry 7.
  EXPECT_FLOAT_EQ(counter->_counts[0]->transform().localPosition().y, counter->_counts[0]->posData[7]);
  counter->SetStaticData(12345678);
  EXPECT_EQ(counter->_currentCounter, std::vector<int>({8, 7, 6, 5, 4, 3}));
  // Goes through the field instead of the counter. SetStaticData merely drops the extra digits,
  // while this path hides the counter once the value needs a seventh.
  Field().SetPlayerFloorValue(1000000);
  EXPECT_FALSE(counter->gameObject().activeSelf()) << "past 999999 the counter hides";
}

// Follows the whole chain: a use with no units left mines nothing and opens the shortage popup,
// whose shop button leads on to the shop. Taps on cells stay blocked throughout, so the cell
// beneath a popup cannot be hit.
TEST_F(MineViewsTest, OutOfPickAxesAValidUseOpensTheShortagePopupAndSpendsNothing) {
  OpenMine();
  MineDataManager::PickAxe()->SetValue(0);
  UseTool(MineToolType::PickAxe, Cell(0, 0));
  EXPECT_EQ(Cell(0, 0).CurrentBlockCount(), 1) << "nothing is mined";
  auto* shortage = View<MineToolNotEnoiughView>();
  ASSERT_NE(shortage, nullptr);
  Frames(30);
  EXPECT_TRUE(shortage->IsActive());
  EXPECT_EQ(shortage->_type, MineToolType::PickAxe);
  EXPECT_FALSE(Mine().CanTapOnCell);
  shortage->OnShopButton();
  Frames(30);
  auto* shop = View<MineItemShopView>();
  ASSERT_TRUE(shop->IsActive());
  EXPECT_EQ(shop->_titleText->text(), "NOT ENOUGH PICKAXE");
  EXPECT_FALSE(Mine().CanTapOnCell) << "the hand-over to the shop keeps the gate closed";
}

TEST_F(MineViewsTest, BuyingWithExactlyThePriceLeavesNoGemsAndTheFullAmount) {
  OpenMine();
  auto* shop = View<MineItemShopView>();
  shop->Show(MineToolType::Bomb, {}, false);
  Frames(30);
  SingleItemPurchaseView* row = shop->_singleItemPurchaseViews[0].Get();
  const int price = row->_mineItemPurchaseData.currencyValue;
  const int amount = row->_mineItemPurchaseData._rewardsData.itemValue;
  const float bombs = MineDataManager::Bomb()->Value();
  // Exactly the price is the boundary case: the purchase must succeed and leave 0, so the
  // comparison has to accept equal amounts.
  DataManager::Instance()->GetCurrency(2)->SetValue(static_cast<float>(price));
  row->OnPurchaseButtonClick();
  EXPECT_FLOAT_EQ(DataManager::Instance()->GetCurrency(2)->Value(), 0);
  EXPECT_FLOAT_EQ(MineDataManager::Bomb()->Value(), bombs + amount);
  Frames(60);
  EXPECT_FALSE(shop->IsActive()) << "a purchase closes the shop";
  // Ten frames are about 0.17 s, just past the 0.1 s delay of the gate.
  Frames(10);
  EXPECT_TRUE(Mine().CanTapOnCell) << "the gate opens 0.1 s after the shop's hide";

  shop->Show(MineToolType::Bomb, {}, false);
  Frames(30);
  // The balance is still 0 from the first purchase, so this click must be refused and the bomb
  // count stay where that purchase left it.
  row->OnPurchaseButtonClick();  // no gems left
  EXPECT_FLOAT_EQ(MineDataManager::Bomb()->Value(), bombs + amount) << "nothing is given without the gems";
}

// Closing takes effect at once, opening does not. After 3 frames 0.05 s have passed and the gate
// is still shut; 6 more make 0.15 s, and it is open.
TEST_F(MineViewsTest, TheGateReopensOnlyAfterItsShortDelay) {
  OpenMine();
  Mine().SetCanTapOnCell(false);
  EXPECT_FALSE(Mine().CanTapOnCell);
  Mine().SetCanTapOnCell(true);
  Frames(3);
  EXPECT_FALSE(Mine().CanTapOnCell) << "touches within 0.1 s are still ignored";
  Frames(6);
  EXPECT_TRUE(Mine().CanTapOnCell);
}

TEST_F(MineViewsTest, AClickOnAToolButtonSelectsItsTool) {
  OpenMine();
  MineMainView* view = View<MineMainView>();
  BaseMiningToolButton* bomb = nullptr;
  // The button is found by its tool type, so the test does not depend on the order of the list.
  for (const auto& h : view->toolButtons)
    if (h->toolType == MineToolType::Bomb) bomb = h.Get();
  ASSERT_NE(bomb, nullptr);
  bomb->ForcePointerClickForTutorial();
  EXPECT_EQ(MiningHelper::Instance()->selectedMineToolType, MineToolType::Bomb);
  EXPECT_TRUE(bomb->isSelected);
  // Counts over all buttons, because selecting the bomb must also clear the pick-axe that was
  // selected on entry.
  int selected = 0;
  for (const auto& h : view->toolButtons) selected += h->isSelected ? 1 : 0;
  EXPECT_EQ(selected, 1) << "exactly one button shows selected";
}

}  // namespace
}  // namespace game::testing
