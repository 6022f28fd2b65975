/*
 * Keeps one table from scene names to component types, filled by Register and read by Find.
 */
#include "engine/scene/component_type.h"

#include <map>
#include <stdexcept>

namespace engine {
namespace {

// std::less<> allows lookups by string_view without making a string.
std::map<std::string, const ComponentType*, std::less<>> typesByName;

}  // namespace

const ComponentType* ComponentType::Find(std::string_view name) {
  const auto found = typesByName.find(name);
  return found == typesByName.end() ? nullptr : found->second;
}

void ComponentType::Register(const ComponentType& type, std::string name) {
  // An existing entry stays as it is, so registering the same type twice under one name does no
  // harm.
  const auto [entry, isNew] = typesByName.emplace(std::move(name), &type);
  if (entry->second != &type) throw std::logic_error("Two kinds of component are called " + entry->first);
}

}  // namespace engine
