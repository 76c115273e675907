// Reading the connectivity settings.
#include "game/foundation/services/InternetSettingsDataSO.h"

#include "engine/assets/JsonRead.h"

namespace game {

// Fills the connectivity settings from JSON, then checks that both durations are positive.
void InternetSettingsDataSO::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  if (!j.is_object()) {
    ctx.TypeError("settings object", j.type_name());
    return;
  }
  engine::ReadRequired(j, "netCheckURL", netCheckURL, ctx);
  engine::ReadOptional(j, "internetCheckingInterval", internetCheckingInterval, ctx);
  engine::ReadOptional(j, "requestTimeout", requestTimeout, ctx);
  // The checks look at the fields after reading, so they cover defaults too: 10 and 5 pass, while
  // an authored 0 is reported.
  if (internetCheckingInterval <= 0) ctx.FieldError("internetCheckingInterval must be above 0 seconds");
  if (requestTimeout <= 0) ctx.FieldError("requestTimeout must be above 0 seconds");
}

}  // namespace game
