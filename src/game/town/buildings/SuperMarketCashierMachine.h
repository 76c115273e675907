// One cashier machine of the supermarket: its cashier spots, its own line and its exit walk.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

namespace game {

class CommonWaitingSpace;

/// A shopper is served on a cashier spot; when the machine's line is not empty, a newcomer joins
/// the line behind the last person instead, so nobody passes the line. The line is numbered
/// 0 = front each time the machine is enabled.
class SuperMarketCashierMachine : public engine::Component {
 public:
  /// Numbers the line: spot k of `commonWaitingSpaces` gets number k.
  void SetWaitingSpaceNumbers();

  /// The first cashier spot that is shown and free, or nullptr.
  CommonWaitingSpace* GetCashierWaitingSpace() const;
  /// Whether some cashier spot is shown and free.
  bool HasCashierSpaceOccupancy() const { return GetCashierWaitingSpace() != nullptr; }
  /// Whether nobody stands in the machine's line (shown or hidden spots alike).
  bool AreAllWaitingSpacesEmpty() const;
  /// Where a newcomer joins this machine's line (see GetJoiningSpace), or nullptr.
  CommonWaitingSpace* GetEmptyWaitingSpace() const { return GetJoiningSpace(commonWaitingSpaces); }
  /// The spot numbered one less than `commonWaitingSpace` in this line; nullptr below 0 or past the list.
  CommonWaitingSpace* GetNextWaitingQueueSpace(const CommonWaitingSpace& commonWaitingSpace) const {
    return GetSpaceAhead(commonWaitingSpaces, commonWaitingSpace);
  }
  /// Walked in order after being served.
  const std::vector<engine::Handle<engine::Transform>>& CashierMachineExitTransforms() const {
    return cashierMachineExitTransforms;
  }

  /// The spot directly behind the last person in `line` (index 0 = front): walking from the back,
  /// the free spots passed before the first occupied one, and of those the lowest-index shown one.
  /// nullptr for an empty line, a taken last spot, or when none of the passed spots is shown.
  static CommonWaitingSpace* GetJoiningSpace(const std::vector<engine::Handle<CommonWaitingSpace>>& line);
  /// Entry `spot.WaitingSpaceNumber() − 1` of `line`; nullptr below 0 or past the list.
  static CommonWaitingSpace* GetSpaceAhead(const std::vector<engine::Handle<CommonWaitingSpace>>& line,
                                           const CommonWaitingSpace& spot);

  /// Spots at the machine where a customer is served, in search order.
  std::vector<engine::Handle<CommonWaitingSpace>> cashierProcessWaitingSpaces;
  /// The machine's own line, index 0 = front.
  std::vector<engine::Handle<CommonWaitingSpace>> commonWaitingSpaces;
  std::vector<engine::Handle<engine::Transform>> cashierMachineExitTransforms;

 protected:
  void OnEnable() override { SetWaitingSpaceNumbers(); }
};

}  // namespace game
