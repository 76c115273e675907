// Moving mistyped plain values aside.
#include "game/foundation/save/SavedValueCheck.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

#include "game/foundation/save/PersistantVariable.h"

namespace game {

// Compares the kind the store holds for a key with the wanted one and, on a mismatch, frees the
// key after copying its text aside.
void KeepMistypedValue(const std::string& key, engine::PrefType wanted) {
  const std::optional<engine::PrefType> stored = engine::Prefs::TypeOf(key);
  if (!stored || *stored == wanted) return;
  const std::string raw = persistant_detail::ReadRecordText(key).value_or("");
  // Copied before the delete, so the text is never absent from both keys; an earlier copy under
  // this name is replaced.
  engine::Prefs::SetString(key + ".corrupt", raw);
  engine::Prefs::DeleteKey(key);
  engine::Log::Error("Saved value \"" + key + "\" holds " + std::string(engine::PrefTypeName(*stored)) + " where " +
                     std::string(engine::PrefTypeName(wanted)) +
                     " belongs; it reads as the default and its text is kept under \"" + key + ".corrupt\"");
}

}  // namespace game
