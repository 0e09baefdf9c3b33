/*
 * Demangles a type's name, falling back to the raw one, and strips its scope.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

std::string TypeName(const std::type_info& type) {
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
  const std::string name = readable ? readable : type.name();
  std::free(readable);
  // Searching back from the first '<' spares template arguments: a::B<c::D> becomes B<c::D>.
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace engine
