#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

class Object;

/// One loaded scene: a name and its root objects.
class Scene final : public Entity {
 public:
  explicit Scene(std::string name) : m_name(std::move(name)) {}

  const std::string& Name() const { return m_name; }
  /// The object at a path that begins with the name of a root, active or not.
  Ref<Object> Find(std::string_view path) const;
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
