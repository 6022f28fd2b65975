/*
 * Matches an instance's values to its layout's names index for index, and numbers added objects
 * from one.
 */
#include "engine/storage/nrbf/graph.h"

namespace engine::nrbf {

const Value* Instance::Find(std::string_view member) const {
  for (size_t i = 0; i < values.size(); ++i) {
    if (layout->members[i].name == member) return &values[i];
  }
  return nullptr;
}

Id Graph::Add(Object object) {
  // Unique only while all objects are added here: after two, the next gets 3.
  const auto id = static_cast<Id>(objects.size() + 1);
  objects.emplace(id, std::move(object));
  return id;
}

}  // namespace engine::nrbf
