/*
 * Demangles a type's name, or takes the raw one when that fails, and cuts off its scopes.
 */
#include "engine/base/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace engine {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = readable ? readable.get() : type.name();
  // Searching back from the first '<' spares scopes in template arguments:
  // "engine::Ref<engine::Entity>" gives "Ref<engine::Entity>".
  const std::size_t scopeEnd = name.rfind("::", name.find('<'));
  return scopeEnd == std::string::npos ? name : name.substr(scopeEnd + 2);
}

}  // namespace engine
