#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

class Object;

/// One loaded scene: a name and its root objects.
class Scene final : public Entity {
 public:
  explicit Scene(std::string name) : m_name(std::move(name)) {}

  const std::string& Name() const { return m_name; }
  /// Active or not, in order.
  std::vector<Ref<Object>> Roots() const;

 private:
  friend class Lifecycle;
  friend class Object;
  friend class Scenes;

  std::string m_name;
  std::vector<Object*> m_roots;
};

}  // namespace engine
