/*
 * Connects a template's name to its parsed source and makes copies from that. Open accepts an
 * unknown name and leaves the template empty, while OpenChecked also demands the wanted component
 * on the root; Build then needs a source.
 */
#include "engine/scene/template.h"

#include <stdexcept>

#include "engine/scene/object_builder.h"
#include "engine/scene/template_root.h"

namespace engine {
namespace {

bool NodeHas(const Node& root, detail::EntityTest isWanted) {
  for (const Node& entry : root.Entries()) {
    // Entries that are not components give no type and are skipped. An instance is made just for
    // the test, since isWanted examines a live entity and so accepts subclasses too.
    const ComponentType* type = ObjectBuilder::ComponentTypeIn(entry, entry.Key());
    if (type && isWanted(*type->make())) return true;
  }
  // A root also has what its base template gives it, through as many levels as there are.
  const Node* base = root.Find("template");
  return base && NodeHas(*ObjectBuilder::TemplateNamed(*base), isWanted);
}

}  // namespace

bool detail::RootHas(std::string_view templateName, EntityTest isWanted) {
  const std::shared_ptr<const Node> source = ObjectBuilder::FindTemplate(templateName);
  return source && NodeHas(*source, isWanted);
}

void TemplateBase::Open(std::string_view name) {
  m_name = name;
  m_source = ObjectBuilder::FindTemplate(name);
}

void TemplateBase::OpenChecked(const Node& name, detail::EntityTest isWanted, const std::type_info& wanted) {
  m_name = name.Text();
  m_source = ObjectBuilder::TemplateNamed(name);
  if (wanted != typeid(Object) && !NodeHas(*m_source, isWanted)) {
    name.Fail(fmt::format("the template '{}' has no {} on its root", m_name, TypeName(wanted)));
  }
}

Object& TemplateBase::Build(const Placement& placement) const {
  if (!m_source) throw std::logic_error(fmt::format("There is no template '{}' to make a copy of", m_name));
  return ObjectBuilder::BuildTemplate(*m_source, m_name, placement);
}

}  // namespace engine
