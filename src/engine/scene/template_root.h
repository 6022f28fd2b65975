#pragma once

#include "engine/scene/template.h"

namespace engine {

namespace detail {
bool RootHas(std::string_view templateName, EntityTest isWanted);
}

/// Whether a copy of the template would have a component of that class, or of a subclass, on its root.
template <class T>
bool RootHas(const TemplateBase& source) {
  return detail::RootHas(source.Name(), detail::IsA<T>);
}

}  // namespace engine
