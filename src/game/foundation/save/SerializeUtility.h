// JSON text of saved records, and reading a stored value once (it is erased as it is read).
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

namespace game {

/// Records write their members in declared order (`ordered_json`), compact, defaults included.
/// A text that does not parse logs one line naming what was asked for and gives T{}.
class SerializeUtility {
 public:
  SerializeUtility() = delete;

  template <class T>
  static std::string SerializeObject(const T& value) {
    return nlohmann::ordered_json(value).dump();
  }
  template <class T>
  static T DeserializeObject(std::string_view text) {
    if (text.empty() || text == "null") return T{};
    try {
      return nlohmann::ordered_json::parse(text).template get<T>();
    } catch (const std::exception& e) {
      engine::Log::Error("SerializeUtility: cannot read the text as a record (" + std::string(e.what()) + ")");
      return T{};
    }
  }

  /// The stored value under `key`, which is deleted from the store as it is read: int, float and
  /// text as stored; anything else parsed from its JSON text. `defaultValue` when the store lacks
  /// the key. The preference cache (PlayerPrefbsHelper) is not touched.
  template <class X>
  static X RetrieveAndErasePrefs(const std::string& key, X defaultValue = X{}) {
    if (!engine::Prefs::HasKey(key)) return defaultValue;
    X value{};
    if constexpr (std::is_same_v<X, int>) {
      value = engine::Prefs::GetInt(key);
    } else if constexpr (std::is_same_v<X, float>) {
      value = engine::Prefs::GetFloat(key);
    } else if constexpr (std::is_same_v<X, std::string>) {
      value = engine::Prefs::GetString(key);
    } else {
      value = DeserializeObject<X>(engine::Prefs::GetString(key));
    }
    engine::Prefs::DeleteKey(key);
    return value;
  }
};

/// A second JSON utility with one shared text buffer. Both serialiser kinds write the same JSON
/// here (there is no separate built-in serialiser); the kind is kept for its callers.
class SerializeHelper {
 public:
  enum class SerializerType { BuiltIn = 0, Json = 1 };
  SerializeHelper() = delete;

  template <class T>
  static std::string Serialize(const T& obj, SerializerType = SerializerType::Json) {
    std::string& buffer = Buffer();
    buffer.clear();
    buffer += SerializeUtility::SerializeObject(obj);
    return buffer;
  }
  template <class T>
  static T Deserialize(std::string_view json, SerializerType = SerializerType::Json) {
    return SerializeUtility::DeserializeObject<T>(json);
  }

 private:
  static std::string& Buffer() {
    static std::string buffer = [] {
      std::string b;
      b.reserve(1024);
      return b;
    }();
    return buffer;
  }
};

}  // namespace game
