// One saved value under one key, read and written straight to the preference store.
#pragma once

#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"
#include "engine/platform/Prefs.h"
#include "engine/text/NumberFormat.h"

#include "game/foundation/save/RecordReader.h"

namespace game {

namespace persistant_detail {

/// Text stored under a record key; nullopt when the store lacks it. A key holding an int or float
/// gives that number's text, so a broken record of the wrong kind is still kept when quarantined.
std::optional<std::string> ReadRecordText(const std::string& key);
/// Copies `rawText` to key + ".corrupt", deletes the key and logs one line naming it and `reason`.
void QuarantineRecord(const std::string& key, const std::string& rawText, const std::string& reason);
/// Whether any number in the tree is NaN or infinite (JSON cannot hold them).
bool HasNonFiniteNumber(const nlohmann::ordered_json& json);
/// Compact JSON text; invalid UTF-8 in strings is replaced rather than thrown on.
std::string DumpRecord(const nlohmann::ordered_json& json);
/// The first error of a failed record read without the key in front ("field 'id': expected integer, got 1.5").
std::string FirstProblem(const engine::ReadContext& ctx);
/// Logs one warning that a write under `key` was refused and why.
void RefuseWrite(const std::string& key, const std::string& reason);

}  // namespace persistant_detail

/// A saved value under a fixed key, with no copy kept in memory: every read goes to engine::Prefs.
/// Writes bypass PlayerPrefbsHelper's cache and its saving switch; the frame commit flushes them.
/// int, float and std::string are stored as such; any other T is a record stored as JSON text through
/// `to_json(nlohmann::ordered_json&, const T&)` and `from_json(const nlohmann::ordered_json&, T&)`
/// found by ADL; game records are read by their record reader (RecordReader.h). A record reads as
/// std::optional<T>: nullopt when it was never written (and has no default), was written as "null",
/// or fails to parse or to read (then its text is kept under key + ".corrupt").
template <class T>
class PersistantVariable {
 public:
  static constexpr bool kIsInt = std::is_same_v<T, int>;
  static constexpr bool kIsFloat = std::is_same_v<T, float>;
  static constexpr bool kIsString = std::is_same_v<T, std::string>;
  static constexpr bool kIsPlain = kIsInt || kIsFloat || kIsString;
  /// Game records have a record reader (RecordReader.h); other JSON types use their from_json.
  static constexpr bool kHasRecordReader = engine::detail::HasMemberRead<T> || engine::detail::HasFreeRead<T>;
  /// What Value() gives: T for int, float and text; std::optional<T> for JSON records.
  using ValueType = std::conditional_t<kIsPlain, T, std::optional<T>>;

  /// Default: zero, 0.0f, the empty text, or no record.
  explicit PersistantVariable(std::string key) : key_(std::move(key)) {}
  /// `defaultValue` is what reads give while the store lacks the key.
  PersistantVariable(std::string key, T defaultValue) : key_(std::move(key)), defaultValue_(std::move(defaultValue)) {}

  /// The stored value, or the default when the store lacks the key. Records parse afresh on every
  /// read, so each caller owns its copy.
  ValueType Value() const {
    if constexpr (kIsInt) {
      return engine::Prefs::GetInt(key_, defaultValue_);
    } else if constexpr (kIsFloat) {
      return engine::Prefs::GetFloat(key_, defaultValue_);
    } else if constexpr (kIsString) {
      return engine::Prefs::GetString(key_, defaultValue_);
    } else {
      std::optional<std::string> text = persistant_detail::ReadRecordText(key_);
      if (!text) return defaultValue_;
      if (text->empty() || *text == "null") return std::nullopt;
      try {
        if constexpr (kHasRecordReader) {
          auto json = nlohmann::ordered_json::parse(*text);
          engine::ReadContext ctx = RecordContext(key_);
          if (std::optional<T> record = ReadRecord<T>(json, ctx)) return record;
          persistant_detail::QuarantineRecord(key_, *text, persistant_detail::FirstProblem(ctx));
          return defaultValue_;
        } else {
          auto json = nlohmann::ordered_json::parse(*text);
          return json.template get<T>();
        }
      } catch (const std::exception& e) {
        persistant_detail::QuarantineRecord(key_, *text, e.what());
      } catch (...) {
        persistant_detail::QuarantineRecord(key_, *text, "its reader failed");
      }
      return defaultValue_;
    }
  }

  /// Replaces what is stored. A non-finite float (or a record holding one) logs and stores nothing.
  void SetValue(const ValueType& value) {
    if constexpr (kIsInt) {
      engine::Prefs::SetInt(key_, value);
    } else if constexpr (kIsFloat) {
      if (!std::isfinite(value)) {
        persistant_detail::RefuseWrite(key_, "the value is not finite");
        return;
      }
      engine::Prefs::SetFloat(key_, value);
    } else if constexpr (kIsString) {
      engine::Prefs::SetString(key_, value);
    } else {
      if (!value) {
        engine::Prefs::SetString(key_, "null");
        return;
      }
      try {
        nlohmann::ordered_json json = *value;
        if (persistant_detail::HasNonFiniteNumber(json)) {
          persistant_detail::RefuseWrite(key_, "a number in it is not finite");
          return;
        }
        engine::Prefs::SetString(key_, persistant_detail::DumpRecord(json));
      } catch (const std::exception& e) {
        persistant_detail::RefuseWrite(key_, e.what());
      } catch (...) {
        persistant_detail::RefuseWrite(key_, "its writer failed");
      }
    }
  }

  /// The stored value as text (numbers in invariant form); for a record, the JSON of the default
  /// while the store lacks the key, else the stored text (empty when there is neither).
  std::string RawValue() const {
    if constexpr (kIsInt || kIsFloat) {
      return engine::ToString(Value());
    } else if constexpr (kIsString) {
      return Value();
    } else {
      std::optional<std::string> text = persistant_detail::ReadRecordText(key_);
      if (text) return *text;
      if (!defaultValue_) return "";
      try {
        nlohmann::ordered_json json = *defaultValue_;
        return persistant_detail::DumpRecord(json);
      } catch (...) {
        return "";
      }
    }
  }

  /// The key, fixed at construction.
  const std::string& Key() const { return key_; }
  /// Whether the store holds `key`.
  static bool HasKey(const std::string& key) { return engine::Prefs::HasKey(key); }
  static constexpr bool IsInt() { return kIsInt; }
  static constexpr bool IsFloat() { return kIsFloat; }
  static constexpr bool IsString() { return kIsString; }

 private:
  std::string key_;
  ValueType defaultValue_{};
};

}  // namespace game
