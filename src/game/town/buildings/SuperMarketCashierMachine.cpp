// One cashier machine of the supermarket.
#include "game/town/buildings/SuperMarketCashierMachine.h"

#include "game/town/buildings/CommonWaitingSpace.h"

namespace game {

// A missing spot leaves a gap in the numbers instead of shifting them, so number and list index
// stay equal, which GetSpaceAhead relies on.
void SuperMarketCashierMachine::SetWaitingSpaceNumbers() {
  for (std::size_t k = 0; k < commonWaitingSpaces.size(); ++k)
    if (CommonWaitingSpace* spot = commonWaitingSpaces[k].Get()) spot->SetWaitingSpacePosition(static_cast<int>(k));
}

CommonWaitingSpace* SuperMarketCashierMachine::GetCashierWaitingSpace() const {
  for (const auto& handle : cashierProcessWaitingSpaces)
    if (CommonWaitingSpace* spot = handle.Get(); spot && spot->CanOccupyThisSpace()) return spot;
  return nullptr;
}

// Only IsWaiting is asked, so a person on a hidden spot still counts.
bool SuperMarketCashierMachine::AreAllWaitingSpacesEmpty() const {
  for (const auto& handle : commonWaitingSpaces)
    if (CommonWaitingSpace* spot = handle.Get(); spot && spot->IsWaiting()) return false;
  return true;
}

// With five shown spots and a person on spot 1, the walk passes 4, 3 and 2, stops at 1 and returns
// 2. A free spot 0 is not offered, since taking it would pass the person on 1.
CommonWaitingSpace* SuperMarketCashierMachine::GetJoiningSpace(
    const std::vector<engine::Handle<CommonWaitingSpace>>& line) {
  CommonWaitingSpace* result = nullptr;
  for (std::size_t i = line.size(); i-- > 0;) {
    CommonWaitingSpace* spot = line[i].Get();
    // A spot that no longer exists is passed as free but can never be the answer.
    if (spot && spot->IsWaiting()) break;
    if (spot && spot->CanOccupyThisSpace()) result = spot;
  }
  return result;
}

// Goes by the spot's number alone: number 3 gives entry 2, and number 0 gives nullptr because the
// front has nobody ahead.
CommonWaitingSpace* SuperMarketCashierMachine::GetSpaceAhead(
    const std::vector<engine::Handle<CommonWaitingSpace>>& line, const CommonWaitingSpace& spot) {
  const int ahead = spot.WaitingSpaceNumber() - 1;
  if (ahead < 0 || ahead >= static_cast<int>(line.size())) return nullptr;
  return line[static_cast<std::size_t>(ahead)].Get();
}

}  // namespace game
