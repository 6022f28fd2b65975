#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/scene/scene_fields.h"

namespace engine {

/// Where a template's copy goes. What is left out stays as the template has it, relative to the parent.
struct Placement {
  /// With none, the copy is a root of the active scene.
  Ref<Object> parent;
  /// In the world.
  std::optional<Vec3> position;
  std::optional<Quat> rotation;
};

/// What templates of every root type share.
class TemplateBase {
 public:
  explicit operator bool() const { return m_source != nullptr; }
  /// "Rewards/Gem".
  const std::string& Name() const { return m_name; }
  bool operator==(const TemplateBase& other) const { return m_source == other.m_source; }

 protected:
  /// Stays empty when there is no such file.
  void Open(std::string_view name);
  void OpenChecked(const Node& name, detail::EntityTest isWanted, const std::type_info& wanted);
  /// Throws when the template is empty.
  Object& Build(const Placement& placement) const;

 private:
  std::string m_name;
  std::shared_ptr<const Node> m_source;
};

/// An object with its children as written in "templates/<name>.yaml", to make copies of. T is a component on its root,
/// or Object. It is a plain value that outlives scenes; as a field it is written as the name.
template <class T = Object>
class Template : public TemplateBase {
 public:
  /// Tests false when there is no such template.
  static Template Find(std::string_view name) {
    Template found;
    found.Open(name);
    return found;
  }
  static Template FromNode(const Node& node) {
    Template found;
    if (!node.IsNull()) found.OpenChecked(node, detail::IsA<T>, typeid(T));
    return found;
  }

  /// Makes a copy, named as its root is. It is in place when its Created and Enabled hooks run, inside this call.
  Ref<T> Instantiate(const Placement& placement = {}) const {
    Object& root = Build(placement);
    if constexpr (std::is_same_v<T, Object>) {
      return root;
    } else {
      return root.GetComponent<T>();
    }
  }
  Ref<T> Instantiate(Object& parent) const { return Instantiate({.parent = parent}); }
  Ref<T> InstantiateAt(Vec3 position) const { return Instantiate({.position = position}); }
};

}  // namespace engine
