// Type names shared by every TypeRegistry instantiation.
#include "engine/assets/TypeRegistry.h"

#include <cstdlib>
#include <unordered_map>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#define TOVREN_HAS_CXXABI 1
#endif

namespace engine::detail {
namespace {

// Keyed by concrete type and shared by all bases, so a type registered as "A" with one base and
// "B" with another is remembered as "A".
std::unordered_map<std::type_index, std::string>& TypeNames() {
  static std::unordered_map<std::type_index, std::string> names;
  return names;
}

}  // namespace

std::string TypeDisplayName(const std::type_info& type) {
#ifdef TOVREN_HAS_CXXABI
  int status = 0;
  // With null buffers the function allocates the result with malloc, so it is copied into a string
  // and released with free.
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  if (status == 0 && demangled) {
    std::string name(demangled);
    std::free(demangled);
    return name;
  }
  std::free(demangled);
#endif
  // Reached when demangling fails or the header is absent; the name is then whatever form the
  // compiler gives.
  return type.name();
}

std::string RegisteredTypeName(std::type_index type) {
  const auto& names = TypeNames();
  auto it = names.find(type);
  return it == names.end() ? std::string() : it->second;
}

void RecordTypeName(std::type_index type, const std::string& name) { TypeNames().emplace(type, name); }

const std::string* ReadTypeName(const nlohmann::json& j, ReadContext& ctx, std::string_view key,
                                const std::string& baseName) {
  const std::string quoted = "\"" + std::string(key) + "\"";
  if (!j.is_object()) {
    ctx.TypeError("object with " + quoted + " for " + baseName, j.type_name());
    return nullptr;
  }
  auto it = j.find(key);
  if (it == j.end()) {
    ctx.FieldError("missing " + quoted + " for " + baseName);
    return nullptr;
  }
  // Checked first because get_ref throws on a type mismatch.
  if (!it->is_string()) {
    ctx.FieldError(quoted + " must be a string naming a " + baseName + ", got " + it->type_name());
    return nullptr;
  }
  // Points into j, so it is valid only while j lives and that member is unchanged. Callers must
  // not keep it.
  return &it->get_ref<const std::string&>();
}

void UnknownTypeName(ReadContext& ctx, std::string_view key, const std::string& name, const std::string& baseName,
                     const std::string& known) {
  ctx.FieldError("unknown " + std::string(key) + " '" + name + "' for " + baseName + " (known: " + known + ")");
}

}  // namespace engine::detail
