// Key-value preference store interface: int, float and string per key, writes staged until Commit().
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Type a key was last written with. The order matches the stored names "int", "float", "string".
enum class PrefType { Int, Float, String };

/// Stored name of a type as it appears in the save file's `type` column. Inline: every staged key of
/// a commit binds it.
constexpr std::string_view PrefTypeName(PrefType type) {
  switch (type) {
    case PrefType::Int: return "int";
    case PrefType::Float: return "float";
    case PrefType::String: return "string";
  }
  return "int";
}
/// Inverse of PrefTypeName; nullopt for any other text.
std::optional<PrefType> PrefTypeFromName(std::string_view name);

/// Player preferences and small saves. Reads see staged writes at once; nothing reaches storage until
/// Commit(), which writes every staged change in one transaction (all or nothing).
///
/// Type rules: a key holds exactly one type, the one it was last written with. Reading a key with a
/// getter of another type returns the caller's default (no conversion, not even int to float), and
/// writing a key with another type replaces it. Not thread-safe: use from the main thread.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  /// Stages `value` for `key`, replacing any value of any type.
  virtual void SetInt(const std::string& key, int value) = 0;
  /// Stages `value`; a NaN or infinite value logs a warning and leaves the key as it was.
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  /// Stages removal of `key`; nothing happens when the key is absent.
  virtual void DeleteKey(const std::string& key) = 0;
  /// Stages removal of every key, including keys written earlier in this frame.
  virtual void DeleteAll() = 0;
  /// Writes all staged changes in one transaction. On failure logs, keeps them staged for the next
  /// try and returns false. Returns true when there was nothing to write.
  virtual bool Commit() = 0;
  /// Commit() unless earlier commits failed and the store is waiting before it tries again (so a
  /// failing disk is not hammered every frame); false while waiting. The end-of-frame hook uses it.
  virtual bool CommitIfDue() { return Commit(); }
  /// Whether writes are reaching storage: false while the store could only be opened read-only or
  /// its last commit failed. Staged changes are kept in memory either way.
  virtual bool IsSaving() const { return true; }

  virtual bool HasKey(const std::string& key) const = 0;
  /// `def` when the key is absent or does not hold an int.
  virtual int GetInt(const std::string& key, int def = 0) const = 0;
  /// `def` when the key is absent or does not hold a float (an int key is not converted).
  virtual float GetFloat(const std::string& key, float def = 0.0f) const = 0;
  /// `def` when the key is absent or does not hold a string.
  virtual std::string GetString(const std::string& key, const std::string& def = "") const = 0;
  /// Type the key holds, nullopt when absent.
  virtual std::optional<PrefType> TypeOf(const std::string& key) const = 0;
  /// Every key present, sorted by byte value (developer export).
  virtual std::vector<std::string> Keys() const = 0;
  /// Whether a write or delete is staged and not yet committed.
  virtual bool HasPendingChanges() const = 0;
};

}  // namespace engine
