#include "engine/scene/template.h"

#include <stdexcept>

#include "engine/scene/object_builder.h"

namespace engine {
namespace {

bool RootHas(const Node& root, detail::EntityTest isWanted) {
  for (const Node& entry : root.Entries()) {
    const ComponentType* type = ObjectBuilder::ComponentTypeIn(entry, entry.Key());
    if (type && isWanted(*type->make())) return true;
  }
  const Node* base = root.Find("template");
  return base && RootHas(*ObjectBuilder::TemplateNamed(*base), isWanted);
}

}  // namespace

void TemplateBase::Open(std::string_view name) {
  m_name = name;
  m_source = ObjectBuilder::FindTemplate(name);
}

void TemplateBase::OpenChecked(const Node& name, detail::EntityTest isWanted, const std::type_info& wanted) {
  m_name = name.Text();
  m_source = ObjectBuilder::TemplateNamed(name);
  if (wanted != typeid(Object) && !RootHas(*m_source, isWanted)) {
    name.Fail(fmt::format("the template '{}' has no {} on its root", m_name, TypeName(wanted)));
  }
}

Object& TemplateBase::Build(const Placement& placement) const {
  if (!m_source) throw std::logic_error(fmt::format("There is no template '{}' to make a copy of", m_name));
  return ObjectBuilder::BuildTemplate(*m_source, m_name, placement);
}

}  // namespace engine
