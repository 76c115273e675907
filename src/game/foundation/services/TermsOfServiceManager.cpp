// Terms consent storage and the start-up wait.
#include "game/foundation/services/TermsOfServiceManager.h"

#include "engine/platform/Prefs.h"

#include "game/foundation/save/SavedValueCheck.h"

namespace game {

void TermsOfServiceManager::SetGlobalInterfaceProbe(std::function<bool()> probe) {
  globalInterfaceProbe_ = std::move(probe);
}

bool TermsOfServiceManager::IsAgreeTerms() {
  KeepMistypedValue(IS_AGREE_TERMS, engine::PrefType::Int);
  return engine::Prefs::GetInt(IS_AGREE_TERMS, 0) == 1;
}

void TermsOfServiceManager::AgreeTermsOfService() {
  engine::Prefs::SetInt(IS_AGREE_TERMS, 1);
  OnLoadingDone();
}

void TermsOfServiceManager::OnManagerAwake() { StartRoutine(WaitForGlobalInterface()); }

engine::Routine TermsOfServiceManager::WaitForGlobalInterface() {
  // Read through the static each time, so a probe installed while waiting is heard.
  // A named awaitable: GCC 12 destroys a temporary awaitable holding a std::function twice.
  engine::Until interfaceExists{[] { return !globalInterfaceProbe_ || globalInterfaceProbe_(); }};
  co_await interfaceExists;
  OnLoadingDone();
}

}  // namespace game
