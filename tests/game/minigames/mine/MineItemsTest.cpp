// Items: land deeds into the inventory, chests, coin piles, and payouts left over from a visit.
#include <gtest/gtest.h>

#include "game/foundation/economy/CoinCurrency.h"
#include "game/minigames/mine/MineMainView.h"
#include "game/minigames/mine/MinePopups.h"

#include "tests/game/minigames/mine/MineTestFixture.h"

namespace game::testing {
namespace {

using Json = nlohmann::ordered_json;

// Follows items in mine cells from being dug up or tapped to the payout, and checks the balances
// together with the saved record. Most tests open the mine, find an item by its type, note the
// balances, act, and run frames until the delayed effect has landed. Balances are mostly compared
// with the values noted before, because the managers come with starting amounts. The record is
// read as well, since it decides what a later visit still owes.
class MineItemsTest : public MineTest {
 protected:
  /// Waits out the tool's landing (0.25 s), the break and any advance it starts.
  void Settle() {
    Frames(24);
    for (int i = 0; i < 600 && (Field().IsAllAreaMoving() || Field().isMining); ++i) Frames(1);
    Frames(2);
  }
  // Scans the grid from the top row down and returns the first item of type T, or null if there is
  // none, in which case cellOut is left untouched. Cells without an item drop out by themselves,
  // since dynamic_cast of a null pointer gives null.
  template <class T>
  static T* FindItem(MineBaseCell** cellOut = nullptr) {
    for (const auto& row : Field().miningCells)
      for (const auto& h : row)
        if (MineBaseCell* c = h.Get())
          if (auto* item = dynamic_cast<T*>(c->Item())) {
            if (cellOut) *cellOut = c;
            return item;
          }
    return nullptr;
  }
  /// Clears a cell's cloud and material, as a finished dig would.
  static void OpenUp(MineBaseCell& cell) {
    // The material count, the saved cover flag, the live cover flag and the temporary lock are
    // separate state, so all four are set; changing only some would leave the cell half open.
    cell.mineCellBlocker->currentBlockCount = 0;
    cell.config->SetIsCellBLock(false);
    cell.SetIsBlock(false);
    cell.TmpLock = false;
  }
  static float Gems() { return DataManager::Instance()->GetCurrency(2)->Value(); }
  // The balance is kept as a mantissa and an exponent, so it is turned into a plain double before
  // it is compared or added to.
  static double Coins() {
    const BigNumber& v = DataManager::Instance()->GetCoinCurrency()->BigValue();
    return BigNumber::ScaleByPowerOfTen(v.mantissa, v.exponent);
  }
};

TEST_F(MineItemsTest, ALandDeedPaysIntoTheInventoryAndTheCellForgetsIt) {
  OpenMine();
  const int before = LandDeeds();
  MineBaseCell& cell = Cell(0, 1);
  ASSERT_NE(dynamic_cast<MineSimpleItem*>(cell.Item()), nullptr);
  ASSERT_NE(MineDataManager::GetCellData(0, cell.cellId), nullptr) << "a cell with an item is saved at load";
  UseTool(MineToolType::PickAxe, cell);
  Settle();
  EXPECT_EQ(LandDeeds(), before + 1);
  EXPECT_EQ(InventoryManager::Instance()->LastCollectedItemId(), 1);
  EXPECT_EQ(InventoryManager::Instance()->LastCollectedItemCount(), 1);
  EXPECT_FALSE(cell.HasItem());
  auto saved = PlayerPersistantData::GetMinePlayerData<MinePlayerData>();
  ASSERT_TRUE(saved && saved->GetCellData(0, cell.cellId));
  // The default is the opposite of the expected value, so a missing key fails the check instead of
  // passing it by accident.
  EXPECT_FALSE(saved->GetCellData(0, cell.cellId)->GetBool("HasItem", true));
  EXPECT_TRUE(saved->GetCellData(0, cell.cellId)->GetBool("isItemUnlocked", false)) << "the flag keeps its last value";
}

TEST_F(MineItemsTest, AToolRefillAddsEvenAtTheCap) {
  OpenMine();
  MineBaseCell& cell = Cell(1, 0);  // the first area's pick-axe refill of 3
  ASSERT_NE(cell.Item(), nullptr);
  // The strike costs one pick-axe and the refill gives three, which takes the counter from 80 to
  // 82.
  UseTool(MineToolType::PickAxe, cell);
  Settle();
  EXPECT_FLOAT_EQ(MineDataManager::PickAxe()->Value(), 80 - 1 + 3) << "the cap limits the timed refill only";
}

TEST_F(MineItemsTest, AnItemOpenedBeforeTheGameStoppedPaysOutQuietlyAtTheNextVisit) {
  MinePlayerData record;
  // Three areas at distinct heights are needed; with fewer, or with two at one height, the mine
  // would lay a fresh field and the saved cell below would be lost.
  for (auto [id, y] : {std::pair{0, 3.5f}, std::pair{1, -2.5f}, std::pair{2, -8.5f}})
    record.SaveLoadedAreaData(id, Json{{"AreaPosition", CustomVector3(glm::vec3(-3, y, 0))}});
  auto cell = std::make_shared<MineCellConfig>();
  cell->SetIsCellBLock(false);
  cell->SetInt("BlockType", 1);
  // No material is left and the item is unlocked but still in the cell: the state of a game that
  // stopped between the opening and the payout.
  cell->SetInt("CurrentBlockCount", 0);
  cell->SetBool("HasItem", true);
  cell->SetInt("Level", 2);
  cell->SetInt("ItemID", 1);
  cell->SetBool("isItemUnlocked", true);
  record.SaveCellData(0, 10, cell);
  PlayerPersistantData::SetMinePlayerData<MinePlayerData>(record);
  const int before = LandDeeds();
  // No frames are run after this call, so the payout has to arrive within OpenMine itself.
  OpenMine();
  EXPECT_EQ(LandDeeds(), before + 2) << "a level-2 deed pays 2, 0.1 s after load";
  EXPECT_FALSE(Field().FindCell(0, 10)->HasItem());
}

TEST_F(MineItemsTest, TappingAFreeChestTwiceOpensItOnceWithOneDraw) {
  OpenMine();
  MineBaseCell* cell = nullptr;
  auto* chest = FindItem<MineSimpleChestItem>(&cell);
  ASSERT_NE(chest, nullptr) << "the first area holds a free chest";
  const double coins = Coins();
  const float gems = Gems();
  const float picks = MineDataManager::PickAxe()->Value();
  const int deeds = LandDeeds();
  const float drills = MineDataManager::Drill()->Value();
  // The second tap comes before any frame has run, so the first must already have marked the chest
  // as taken; otherwise two draws would be granted.
  chest->OnItemClicked();
  chest->OnItemClicked();
  Frames(60);  // the chest's effect lands at 0.45 s
  EXPECT_FALSE(cell->HasItem());
  // Exactly one of the table's options: 100 coins, 3 pick-axes, a drill or 2 gems.
  const int changed = (Coins() != coins) + (Gems() != gems) + (MineDataManager::PickAxe()->Value() != picks) +
                      (MineDataManager::Drill()->Value() != drills);
  EXPECT_EQ(LandDeeds(), deeds);
  EXPECT_EQ(changed, 1) << "one draw, granted once";
}

TEST_F(MineItemsTest, AFreeChestClosedBeforeItsRewardLandsIsStillOwedAtTheNextVisit) {
  OpenMine();
  MineBaseCell* cell = nullptr;
  auto* chest = FindItem<MineSimpleChestItem>(&cell);
  ASSERT_NE(chest, nullptr);
  const double coins = Coins();
  const float gems = Gems();
  const float picks = MineDataManager::PickAxe()->Value();
  const float drills = MineDataManager::Drill()->Value();
  chest->OnItemClicked();
  // 10 frames are about 0.17 s, so the tap is registered but nothing has been granted yet.
  Frames(10);  // the game stops here, before the effect lands at 0.45 s
  auto saved = PlayerPersistantData::GetMinePlayerData<MinePlayerData>();
  ASSERT_TRUE(saved && saved->GetCellData(cell->AreaId(), cell->cellId));
  const auto record = saved->GetCellData(cell->AreaId(), cell->cellId);
  EXPECT_TRUE(record->GetBool("HasItem", false));
  // Saving the chest as open this early would lose the reward if the game ended now; the defaults
  // here again make a missing key fail.
  EXPECT_FALSE(record->GetBool("IsOpen", true)) << "a chest whose reward has not landed is not saved open";
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Gems(), gems);
  EXPECT_EQ(MineDataManager::PickAxe()->Value(), picks);
  EXPECT_EQ(MineDataManager::Drill()->Value(), drills);

  Frames(50);  // played on, the reward lands and only then is the chest gone for good
  // The record is fetched again, because the copy read earlier was taken before the reward landed.
  saved = PlayerPersistantData::GetMinePlayerData<MinePlayerData>();
  EXPECT_FALSE(saved->GetCellData(cell->AreaId(), cell->cellId)->GetBool("HasItem", true));
  const int changed = (Coins() != coins) + (Gems() != gems) + (MineDataManager::PickAxe()->Value() != picks) +
                      (MineDataManager::Drill()->Value() != drills);
  EXPECT_EQ(changed, 1);
}

TEST_F(MineItemsTest, ABombThatRunsOutHandsTheSelectionBackToThePickAxe) {
  OpenMine();
  // With one bomb left, this use brings the counter to 0, and the selection goes back within the
  // same call, before the blast has settled.
  MineDataManager::Bomb()->SetValue(1);
  MineBaseCell& cell = Cell(1, 2);
  MiningHelper::Instance()->selectedMineToolType = MineToolType::Bomb;
  MiningHelper::Instance()->UseMineTool(&cell);
  EXPECT_FLOAT_EQ(MineDataManager::Bomb()->Value(), 0);
  EXPECT_EQ(MiningHelper::Instance()->selectedMineToolType, MineToolType::PickAxe) << "the last bomb used";
  Settle();
  // Forces the other path: the tool is selected with nothing to spend, so the use itself must fall
  // back to the pick-axe.
  MiningHelper::Instance()->selectedMineToolType = MineToolType::Bomb;  // chosen again at 0
  MiningHelper::Instance()->UseMineTool(&Cell(2, 2));
  EXPECT_EQ(MiningHelper::Instance()->selectedMineToolType, MineToolType::PickAxe) << "none left for this tap";
}

TEST_F(MineItemsTest, CancellingThePremiumChestRemovesItForGood) {
  OpenMine();
  MineBaseCell* cell = nullptr;
  auto* chest = FindItem<MineChestItem>(&cell);
  ASSERT_NE(chest, nullptr) << "the third area holds a premium chest";
  // The chest lies in the third area, far below the first rows, so its cell is opened directly
  // instead of being dug down to.
  OpenUp(*cell);
  chest->OnItemClicked();
  Frames(60);  // the chest's effect lands, then the popup shows
  auto* popup = MiniGameplaySceneUIManager::Instance()->GetView<MineOpenChestPopUP>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsActive());
  EXPECT_FALSE(BaseMiniGameManager::Instance()->Convert<MiningMiniGameManager>()->CanTapOnCell)
      << "the popup closes the gate";
  // Cancelling gives up the chest: the item leaves both the live cell and the record, so it is not
  // offered again at a later visit.
  popup->OnCancleButtonClick();
  Frames(60);
  EXPECT_FALSE(cell->HasItem());
  EXPECT_FALSE(MineDataManager::GetCellData(cell->AreaId(), cell->cellId)->GetBool("HasItem", true));
  EXPECT_TRUE(BaseMiniGameManager::Instance()->Convert<MiningMiniGameManager>()->CanTapOnCell)
      << "open again after the hide";
}

TEST_F(MineItemsTest, ThePremiumChestOpensForThirtyGemsAndRefusesWithFewer) {
  OpenMine();
  MineBaseCell* cell = nullptr;
  auto* chest = FindItem<MineChestItem>(&cell);
  ASSERT_NE(chest, nullptr);
  OpenUp(*cell);
  chest->OnItemClicked();
  Frames(60);
  auto* popup = MiniGameplaySceneUIManager::Instance()->GetView<MineOpenChestPopUP>();
  ASSERT_TRUE(popup->IsActive());
  // 29 is one below the price, so this checks the boundary: the gems stay untouched and the popup
  // stays usable for the second try.
  DataManager::Instance()->GetCurrency(2)->SetValue(29);
  popup->OnGemButton();
  EXPECT_TRUE(popup->IsActive()) << "not enough gems keeps the popup open";
  EXPECT_FLOAT_EQ(Gems(), 29);
  DataManager::Instance()->GetCurrency(2)->SetValue(40);
  const float picks = MineDataManager::PickAxe()->Value();
  const float drills = MineDataManager::Drill()->Value();
  const double coins = Coins();
  // The same popup is used again, which works only because the refused try did not close it or use
  // up the chest.
  popup->OnGemButton();
  Frames(60);
  EXPECT_FALSE(cell->HasItem());
  // Every option of the table adds pick-axes, drills or coins (and maybe gems on top of the 10 left).
  EXPECT_TRUE(MineDataManager::PickAxe()->Value() > picks || MineDataManager::Drill()->Value() > drills ||
              Coins() > coins)
      << "the draw was granted";
  // Deterministic with the fixture's seed: 30 of the 40 gems pay the chest and its draw gives 5
  // gems back; a changed seed or table needs review. A chest that charged nothing would leave 45.
  EXPECT_FLOAT_EQ(Gems(), 15) << "30 of the 40 gems were taken, 5 came from the draw";
}

TEST_F(MineItemsTest, ACoinPileTapPaysItsCoins) {
  OpenMine();
  MineBaseCell* cell = nullptr;
  auto* pile = FindItem<MineCoinPileItem>(&cell);
  ASSERT_NE(pile, nullptr);
  const double coins = Coins();
  // The pile is collected by tapping alone, so no tool is spent and no digging comes before the
  // click.
  EXPECT_FALSE(cell->CanUseMineTool(MineToolType::PickAxe)) << "coin-pile cells take no tool";
  pile->OnItemClicked();
  Frames(2);
  EXPECT_DOUBLE_EQ(Coins(), coins + 60);
  EXPECT_FALSE(cell->HasItem());
}

}  // namespace
}  // namespace game::testing
