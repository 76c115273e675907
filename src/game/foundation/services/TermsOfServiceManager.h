// Manager of the saved terms consent; ready once the global interface manager exists.
#pragma once

#include <functional>

#include "engine/routine/Routine.h"

#include "game/foundation/managers/Manager.h"

namespace game {

/// The consent is a 32-bit int straight in the preference store under "isAgreeTerms", 1 once
/// agreed. It decides nothing at start-up: the manager reports loading done as soon as the
/// global interface manager exists (tested at creation, then once per frame), and again on
/// every agreement.
class TermsOfServiceManager : public Manager<TermsOfServiceManager> {
 public:
  static constexpr const char* IS_AGREE_TERMS = "isAgreeTerms";

  /// Tells the manager how to see that the global interface manager exists; the interface
  /// layer installs it. Without one the interface counts as present. Empty restores that.
  static void SetGlobalInterfaceProbe(std::function<bool()> probe);
  /// Whether "isAgreeTerms" holds 1.
  static bool IsAgreeTerms();

  /// Stores 1 under "isAgreeTerms" and reports loading done.
  void AgreeTermsOfService();

 protected:
  void OnManagerAwake() override;

 private:
  engine::Routine WaitForGlobalInterface();

  static inline std::function<bool()> globalInterfaceProbe_;
};

}  // namespace game
