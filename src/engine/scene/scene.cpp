/*
 * Answers path lookups and lists roots from the raw pointers in m_roots.
 */
#include "engine/scene/scene.h"

#include "engine/scene/component.h"

namespace engine {

Ref<Object> Scene::Find(std::string_view path) const {
  const std::string_view rootName = path.substr(0, path.find('/'));
  for (Object* root : m_roots) {
    // The min keeps substr in range when there is no slash: "Ship" gives min(5, 4) and an empty
    // rest.
    if (root->name == rootName) return root->FindChild(path.substr(std::min(rootName.size() + 1, path.size())));
  }
  return nullptr;
}

std::vector<Ref<Object>> Scene::Roots() const { return {m_roots.begin(), m_roots.end()}; }

}  // namespace engine
