// Reading the drill scene's tunables.
#include "game/minigames/drill/DrillMiniGameDataSO.h"

#include "engine/assets/JsonRead.h"
#include "engine/assets/JsonTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace game {

// Values are read first and checked afterwards, so the checks see the final mix of file values and
// defaults. A new field needs its line here, or its entry in the file has no effect.
void DrillMiniGameDataSO::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  engine::ReadOptional(j, "coalCollectedCount", coalCollectedCount, ctx);
  engine::ReadOptional(j, "requiredHeight", requiredHeight, ctx);
  engine::ReadOptional(j, "requiredMinimumWidth", requiredMinimumWidth, ctx);
  engine::ReadOptional(j, "tileHeight", tileHeight, ctx);
  engine::ReadOptional(j, "tileWidth", tileWidth, ctx);
  engine::ReadOptional(j, "clusterColumns", clusterColumns, ctx);
  engine::ReadOptional(j, "clusterRows", clusterRows, ctx);
  engine::ReadOptional(j, "clusterGap", clusterGap, ctx);
  engine::ReadOptional(j, "initTileCount", initTileCount, ctx);
  engine::ReadOptional(j, "tileCountForPool", tileCountForPool, ctx);
  engine::ReadOptional(j, "dirtColor", dirtColor, ctx);
  engine::ReadOptional(j, "breakedColors", breakedColors, ctx);
  engine::ReadOptional(j, "anchorPosition", anchorPosition, ctx);
  engine::ReadOptional(j, "machineStart", machineStart, ctx);
  engine::ReadOptional(j, "moveSpeed", moveSpeed, ctx);
  engine::ReadOptional(j, "recoilForce", recoilForce, ctx);
  engine::ReadOptional(j, "minSlowndownFactor", minSlowndownFactor, ctx);
  engine::ReadOptional(j, "contactRadius", contactRadius, ctx);
  engine::ReadOptional(j, "toastDuration", toastDuration, ctx);
  engine::ReadOptional(j, "ropeWidth", ropeWidth, ctx);
  engine::ReadOptional(j, "lineGradient", lineGradient, ctx);
  engine::ReadOptional(j, "ropeColor", ropeColor, ctx);
  engine::ReadOptional(j, "boostGradient", boostGradient, ctx);
  engine::ReadOptional(j, "outerGlowGradient", outerGlowGradient, ctx);
  engine::ReadOptional(j, "pulseSpeed", pulseSpeed, ctx);
  engine::ReadOptional(j, "pulseDuration", pulseDuration, ctx);
  engine::ReadOptional(j, "glowWidth", glowWidth, ctx);
  engine::ReadOptional(j, "followTime", followTime, ctx);
  // A layout the strip cannot draw falls back to the defaults field by field.
  if (clusterColumns < 1) clusterColumns = 1;
  // Column and row counts below 1 become 1, not the defaults 6 and 4, and no error is reported.
  if (clusterRows < 1) clusterRows = 1;
  // Unlike the other checks, this one reports an error. A count of 2 becomes the default 5, not
  // the minimum 3.
  if (initTileCount < 3) {
    ctx.FieldError("initTileCount must be at least 3 (the window shifts when the machine is two tiles from an end)");
    initTileCount = 5;
  }
  // Zero is a valid pool size; only negative counts are changed.
  if (tileCountForPool < 0) tileCountForPool = 0;
  // Written as a negated comparison so that NaN is replaced as well as zero and negative sizes;
  // `tileHeight <= 0` would let NaN through. The literals repeat the defaults in the header and
  // must change together with them.
  if (!(tileHeight > 0.0f)) tileHeight = 3.0f;
  if (!(tileWidth > 0.0f)) tileWidth = 6.792f;
}

// Callers always get a usable object and need no null check. It is const because a loaded asset
// may be shared between them.
std::shared_ptr<const DrillMiniGameDataSO> DrillMiniGameDataSO::LoadOrDefault() {
  if (auto data = engine::Resources::Load<DrillMiniGameDataSO>(kPath)) return data;
  engine::Log::Warning(std::string("DrillMiniGameDataSO: '") + kPath +
                       "' could not be read; the drill game uses its defaults");
  // Built anew on each failed call, so two callers may hold different objects with equal values,
  // and each failure logs its own warning.
  return std::make_shared<const DrillMiniGameDataSO>();
}

}  // namespace game
