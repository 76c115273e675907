// Plain saved values that hold another kind than their reader expects.
#pragma once

#include <string>

#include "engine/platform/PreferenceStore.h"

namespace game {

/// When the store holds `key` as another kind than `wanted`, the value cannot be read (it reads as
/// the default and the next write replaces it): its text moves to key + ".corrupt" with one log line,
/// as unreadable records do. Nothing happens when the key is absent or of the wanted kind.
void KeepMistypedValue(const std::string& key, engine::PrefType wanted);

}  // namespace game
