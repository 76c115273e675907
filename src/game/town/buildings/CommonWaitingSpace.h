// One spot of a waiting line in front of a service building or a cashier machine.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace game {

/// A line is a list of these; number 0 is the front. The owning building (or cashier machine)
/// numbers the spots; a townsperson takes a spot by being recorded in it and frees it by leaving.
class CommonWaitingSpace : public engine::Component {
 public:
  /// Records `servingObject` as the one standing here.
  void StartWaiting(engine::GameObject* servingObject) {
    waitingObject = engine::Handle<engine::GameObject>(servingObject);
  }
  /// Frees the spot.
  void StopWaiting() { waitingObject.Reset(); }
  /// Sets the spot's number in its line (0 = front); the stand point stays where it is.
  void SetWaitingSpacePosition(int position) { waitingSpaceNumber = position; }

  /// Someone stands here and still exists.
  bool IsWaiting() const { return waitingObject.Get() != nullptr; }
  /// The spot is shown (its object active in the scene) and free.
  bool CanOccupyThisSpace() const { return gameObject().activeInHierarchy() && !IsWaiting(); }
  /// Where a waiting townsperson stands and which way it faces; the spot's own transform when unset.
  engine::Transform& WaitingSpacePosition() const {
    engine::Transform* t = waitingSpacePosition.Get();
    return t ? *t : transform();
  }
  int WaitingSpaceNumber() const { return waitingSpaceNumber; }
  engine::GameObject* WaitingObject() const { return waitingObject.Get(); }

  /// Stand point and facing, set by the template.
  engine::Handle<engine::Transform> waitingSpacePosition;
  /// Place in the line, 0 = front; written by the owner, not by the template.
  int waitingSpaceNumber = 0;
  /// The townsperson standing here; empty when free.
  engine::Handle<engine::GameObject> waitingObject;
};

}  // namespace game
