// "$type" names mapped to factories for one polymorphic base, so assets can hold derived objects.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"
#include "engine/core/Log.h"

namespace engine {

template <class T, class J>
bool ReadValue(const J& j, T& out, ReadContext& ctx);

namespace detail {
/// Readable C++ name of a type for error lines, e.g. "game::Reward".
std::string TypeDisplayName(const std::type_info& type);
/// "$type" name a concrete type was first registered under, or empty.
std::string RegisteredTypeName(std::type_index type);
/// Remembers the "$type" name of a concrete type (first registration wins).
void RecordTypeName(std::type_index type, const std::string& name);
/// The type name `j` carries under `key`, or null after an error naming the field, `key` and
/// `baseName` (`j` not an object, `key` absent or not a string).
const std::string* ReadTypeName(const nlohmann::json& j, ReadContext& ctx, std::string_view key,
                                const std::string& baseName);
/// Logs "unknown <key> '<name>' for <baseName> (known: <known>)" at the current field.
void UnknownTypeName(ReadContext& ctx, std::string_view key, const std::string& name, const std::string& baseName,
                     const std::string& known);
}  // namespace detail

/// Factories for the concrete types of `Base`, keyed by the "$type" string the data carries.
/// Register every concrete type with each base that fields are declared as (a field of
/// `std::shared_ptr<Reward>` looks only in `TypeRegistry<Reward>`). Register explicitly from an
/// init function: static registration objects in a static library may be dropped by the linker.
/// The created object is filled by `ReadValue(json, derived, ctx)`, so the derived type's reader
/// (a virtual member `Read(const nlohmann::json&, ReadContext&)` is typical) sees the whole object,
/// "$type" included. Main thread only.
template <class Base>
class TypeRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Base>(const nlohmann::json&, ReadContext&)>;

  /// Maps `name` to `Derived`. Registering the same pair again is a no-op; a name already
  /// taken by another type logs an error, keeps the first and returns false.
  template <class Derived>
  static bool Register(std::string name) {
    static_assert(std::is_base_of_v<Base, Derived>, "Derived must derive from Base");
    static_assert(std::is_default_constructible_v<Derived> && !std::is_abstract_v<Derived>,
                  "registered types must be concrete and default-constructible");
    State& state = GetState();
    const std::type_index type(typeid(Derived));
    if (auto it = state.entries.find(name); it != state.entries.end()) {
      if (it->second.type == type) return true;
      Log::Error("TypeRegistry<" + BaseName() + ">: cannot register " + detail::TypeDisplayName(typeid(Derived)) +
                 " as $type '" + name + "': already registered to " + it->second.typeName + "; keeping the first");
      return false;
    }
    detail::RecordTypeName(type, name);
    Factory factory = [](const nlohmann::json& j, ReadContext& ctx) -> std::unique_ptr<Base> {
      auto object = std::make_unique<Derived>();
      ReadValue(j, *object, ctx);
      return object;
    };
    state.entries.emplace(std::move(name), Entry{type, detail::TypeDisplayName(typeid(Derived)), std::move(factory)});
    return true;
  }

  /// Removes one name; returns whether it was registered.
  static bool Unregister(std::string_view name) {
    State& state = GetState();
    auto it = state.entries.find(name);
    if (it == state.entries.end()) return false;
    state.entries.erase(it);
    return true;
  }

  /// Removes every registration of this base (tests).
  static void Clear() { GetState().entries.clear(); }

  /// Builds the object `j` describes from its "$type" and reads it. Returns nullptr after an
  /// error naming the field, the "$type" and the base when `j` is not an object, has no
  /// "$type", or names an unregistered type.
  static std::unique_ptr<Base> Create(const nlohmann::json& j, ReadContext& ctx) {
    const std::string* typeName = detail::ReadTypeName(j, ctx, "$type", BaseName());
    if (!typeName) return nullptr;
    State& state = GetState();
    auto it = state.entries.find(*typeName);
    if (it == state.entries.end()) {
      detail::UnknownTypeName(ctx, "$type", *typeName, BaseName(), KnownList());
      return nullptr;
    }
    // Copied so a reader that registers types cannot invalidate the factory it runs in.
    Factory factory = it->second.factory;
    return factory(j, ctx);
  }

  /// Whether `name` is registered.
  static bool Contains(std::string_view name) { return GetState().entries.count(name) > 0; }
  /// Whether nothing is registered; such a base is read as itself, without "$type" dispatch.
  static bool IsEmpty() { return GetState().entries.empty(); }
  /// Registered names in sorted order.
  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : GetState().entries) names.push_back(name);
    return names;
  }

  /// Name printed for the base in errors. Default: the C++ type name.
  static void SetBaseName(std::string name) { GetState().baseName = std::move(name); }
  static std::string BaseName() {
    const State& state = GetState();
    return state.baseName.empty() ? detail::TypeDisplayName(typeid(Base)) : state.baseName;
  }

 private:
  struct Entry {
    std::type_index type;
    std::string typeName;
    Factory factory;
  };
  struct State {
    std::map<std::string, Entry, std::less<>> entries;
    std::string baseName;
  };

  static State& GetState() {
    static State state;
    return state;
  }

  static std::string KnownList() {
    std::string out;
    for (const auto& [name, entry] : GetState().entries) {
      if (!out.empty()) out += ", ";
      out += name;
    }
    return out.empty() ? "none registered" : out;
  }
};

template <class Signature>
class BuilderRegistry;

/// Builders chosen by the type name a JSON object carries (under "$type" unless told otherwise),
/// for objects a read does not own: components added to a game object, handlers wired into a
/// scene. The signature gives the builder's result and the arguments passed through:
///     BuilderRegistry<Step*(GameObject&)> steps("tutorial step");
///     steps.Register("TapStep", [](const nlohmann::json& j, ReadContext& ctx, GameObject& go) -> Step* {...});
///     Step* step = steps.Build(j, ctx, go);  // Result{} after an error naming the field
/// A missing, mistyped or unknown name gives the same error lines as TypeRegistry::Create (with
/// the key's name in place of "$type"). One instance per family; main thread only.
template <class Result, class... Args>
class BuilderRegistry<Result(Args...)> {
 public:
  using Builder = std::function<Result(const nlohmann::json&, ReadContext&, Args...)>;

  /// `baseName` is what errors call the family; `typeKey` is the member holding the name.
  explicit BuilderRegistry(std::string baseName, std::string typeKey = "$type")
      : baseName_(std::move(baseName)), typeKey_(std::move(typeKey)) {}

  /// Maps `name` to `builder`. A name already taken logs an error, keeps the first and returns false.
  bool Register(std::string name, Builder builder) {
    if (builders_.count(name)) {
      Log::Error("BuilderRegistry<" + baseName_ + ">: " + typeKey_ + " '" + name +
                 "' is already registered; keeping the first");
      return false;
    }
    builders_.emplace(std::move(name), std::move(builder));
    return true;
  }

  /// Runs the builder `j` names; Result{} after an error naming the field (see above).
  Result Build(const nlohmann::json& j, ReadContext& ctx, Args... args) const {
    const std::string* name = detail::ReadTypeName(j, ctx, typeKey_, baseName_);
    if (!name) return Result{};
    auto it = builders_.find(*name);
    if (it == builders_.end()) {
      std::string known;
      for (const auto& [registered, builder] : builders_) known += (known.empty() ? "" : ", ") + registered;
      detail::UnknownTypeName(ctx, typeKey_, *name, baseName_, known.empty() ? "none registered" : known);
      return Result{};
    }
    return it->second(j, ctx, std::forward<Args>(args)...);
  }

  bool Contains(std::string_view name) const { return builders_.find(name) != builders_.end(); }
  /// Registered names in sorted order.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders_) names.push_back(name);
    return names;
  }

 private:
  std::string baseName_;
  std::string typeKey_;
  std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace engine
