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

std::unordered_map<std::type_index, std::string>& TypeNames() {
  static std::unordered_map<std::type_index, std::string> names;
  return names;
}

}  // namespace

std::string TypeDisplayName(const std::type_info& type) {
#ifdef TOVREN_HAS_CXXABI
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  if (status == 0 && demangled) {
    std::string name(demangled);
    std::free(demangled);
    return name;
  }
  std::free(demangled);
#endif
  return type.name();
}

std::string RegisteredTypeName(std::type_index type) {
  const auto& names = TypeNames();
  auto it = names.find(type);
  return it == names.end() ? std::string() : it->second;
}

void RecordTypeName(std::type_index type, const std::string& name) { TypeNames().emplace(type, name); }

}  // namespace engine::detail
