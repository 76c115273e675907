// What decides that a hint tutorial's shortage is present.
// Holds: BaseNonIntrusiveTutorialTrigger, OutOfResourceUpgradeViewNITrigger,
// OutOfResourceInstallViewNITrigger, OutOfCoalResourceCollectNITrigger.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class NonIntrusiveTutorial;

/// The base rule: neither a hint nor a forced tutorial runs. Kinds put their shortage test first.
class BaseNonIntrusiveTutorialTrigger : public engine::Component {
 public:
  engine::Handle<NonIntrusiveTutorial> _nonIntrusiveTutorial;
  /// Stores the tutorial it serves.
  virtual void OnStartNonIntrusiveTutorialTriggerCheck(NonIntrusiveTutorial& tutorial);
  virtual void StopTrigger() {}
  virtual bool CanTriggerTutorial();
};

/// The upgrade screen's shortage alert is showing.
class OutOfResourceUpgradeViewNITrigger : public BaseNonIntrusiveTutorialTrigger {
 public:
  bool CanTriggerTutorial() override;
};

/// The build card shows a row that cannot be paid.
class OutOfResourceInstallViewNITrigger : public BaseNonIntrusiveTutorialTrigger {
 public:
  bool CanTriggerTutorial() override;
};

/// The upgrade screen shows the electricity generator with a level still to buy and no tile buyable.
class OutOfCoalResourceCollectNITrigger : public BaseNonIntrusiveTutorialTrigger {
 public:
  bool CanTriggerTutorial() override;
};

}  // namespace game
