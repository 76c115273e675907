// Reference to an authored sound event: a 128-bit id in four 32-bit parts, plus its readable path.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

namespace engine {

/// 128-bit id of an authored event. Text form: 32 hex digits grouped 8-4-4-4-12, braces optional.
/// The four parts are the hex digits taken eight at a time, in order.
struct AudioGuid {
  std::array<std::uint32_t, 4> parts{0, 0, 0, 0};

  /// The id in `text`, or nullopt when it is not 32 hex digits in the grouped form.
  static std::optional<AudioGuid> Parse(std::string_view text);
  /// Lower-case grouped form without braces, e.g. "6d1f3a52-8c4b-4e27-9b1a-2f5c7d3e9a41".
  std::string ToString() const;
  /// All four parts zero: no event.
  bool IsNull() const { return parts[0] == 0 && parts[1] == 0 && parts[2] == 0 && parts[3] == 0; }

  friend bool operator==(const AudioGuid&, const AudioGuid&) = default;
  friend auto operator<=>(const AudioGuid&, const AudioGuid&) = default;
};

/// What a sound asset names to play. The id decides; the path is only for log lines.
struct EventReference {
  AudioGuid guid;
  /// Readable name such as "event:/UI/ButtonClick". Empty when the asset gives none.
  std::string path;

  bool IsNull() const { return guid.IsNull(); }
  /// The path when known, else the id's text, for log lines.
  std::string DisplayName() const;
};

/// Asset reader: {"guid": "6d1f3a52-...", "path": "event:/UI/ButtonClick"}, or a bare id string.
void Read(const nlohmann::json& j, AudioGuid& guid, ReadContext& ctx);
void Read(const nlohmann::json& j, EventReference& reference, ReadContext& ctx);

}  // namespace engine
