#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/scenes.h"

namespace engine {

/// Where in the tree a piece of YAML was written, which is what its paths start from.
class WrittenAt final : public LoadContext {
 public:
  WrittenAt(Object& object, Object* templateRoot) : m_object(&object), m_templateRoot(templateRoot) {}

  /// The object at the node's path, or else a LoadError.
  Object& Resolve(const Node& path) const;
  /// A child's text stands in the same file.
  WrittenAt On(Object& object) const { return {object, m_templateRoot}; }

 private:
  Object* m_object;
  /// Null in a scene.
  Object* m_templateRoot;
};

/// Makes objects from the YAML of scenes and templates: first the whole tree, then the fields, since a reference may
/// point anywhere in it. If the text is faulty it throws a LoadError and leaves nothing behind.
class ObjectBuilder {
 public:
  static void BuildScene(const Node& objects, Scene& scene);
  /// Builds a scene and drops it before any of it comes to life.
  static void CheckScene(const Node& objects);
  static Object& BuildTemplate(const Node& root, std::string_view templateName, const Placement& placement);
  /// One object written as in a scene, as a root of the active one.
  static Object& BuildObject(const Node& object);

  /// The parsed file of a template, or null when there is none.
  static std::shared_ptr<const Node> FindTemplate(std::string_view name);
  /// As FindTemplate, but a LoadError when there is none.
  static std::shared_ptr<const Node> TemplateNamed(const Node& name);
  /// The type that a key such as "Sprite", "Sprite#2" or "Sprite.picture" names; null for an object's own keys.
  static const ComponentType* ComponentTypeIn(const Node& entry, std::string_view key);
  /// The object's component called "Sprite" or "Sprite#2", or null.
  static Component* FindComponent(const Object& object, std::string_view name, const Node& where);

 private:
  /// A value that waits for the tree to stand.
  struct Assignment {
    Component* component;
    /// "data.0.duration".
    std::string_view fieldPath;
    const Node* value;
    WrittenAt place;
  };

  struct Declaration {
    const Node* node;
    std::vector<std::string_view> givenFields;
  };

  ObjectBuilder() = default;
  /// Destroys whatever was built but not released.
  ~ObjectBuilder();

  void AddRoots(const Node& objects, Scene& scene);
  Object& NewTop(Object* parent, Scene& scene);
  void Describe(Object& object, const Node& node, const WrittenAt& place);
  void ApplyTemplate(Object& object, const Node& name);
  void ApplyEntry(Object& object, std::string_view key, const Node& value, const WrittenAt& place);
  void ApplyProperty(Object& object, std::string_view key, const Node& value, const WrittenAt& place);
  void ApplyOverride(Object& object, const Node& entry, const WrittenAt& place);
  Component& ComponentFor(Object& object, const ComponentType& type, std::string_view key, const Node& value);
  void AddCompanions();
  void Assign(Assignment& assignment);
  void Complete();
  void Release();

  std::vector<Object*> m_tops;
  std::vector<Assignment> m_assignments;
  std::map<EntityId, Declaration> m_declarations;
  /// Keeps the nodes that the assignments point into.
  std::vector<std::shared_ptr<const Node>> m_files;
  int m_templateDepth = 0;
};

}  // namespace engine
