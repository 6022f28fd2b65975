/*
 * Reads YAML nodes into C++ values, and copies such values, through the addresses and function
 * pointers that a Type describes. Type::Load picks a reader by kind, and the readers for lists,
 * maps and records call Load again for each part, so nested data is handled by recursion. The
 * LoadContext is passed down untouched for the custom load functions. Faults surface through
 * Node::Fail, which leaves values read before that point already written.
 */
#include "engine/assets/type.h"

#include <fmt/format.h>

namespace engine {
namespace {

template <class Named>
const Named* FindNamed(const std::vector<Named>& list, std::string_view name) {
  for (const Named& item : list) {
    if (item.name == name) return &item;
  }
  return nullptr;
}

template <class Named>
std::string ListNames(const std::vector<Named>& list) {
  std::string names;
  for (const Named& item : list) names.append(names.empty() ? "" : ", ").append(item.name);
  return names;
}

void LoadEnum(const Type& type, void* value, const Node& node) {
  const EnumMember* member = FindNamed(type.members, node.Text());
  if (!member) node.Fail(fmt::format("unknown {} '{}' (known: {})", type.name, node.Text(), ListNames(type.members)));
  type.setInteger(value, member->value);
}

void LoadList(const Type& type, void* list, const Node& node, LoadContext& context) {
  type.clear(list);
  // A scalar or map stands for a list of one: "tags: red" reads like "tags: [red]". A null has no
  // items and leaves the list empty.
  if (node.IsScalar() || node.IsMap()) return type.element().Load(type.add(list, {}), node, context);
  for (const Node& item : node.Items()) type.element().Load(type.add(list, {}), item, context);
}

void LoadMap(const Type& type, void* map, const Node& node, LoadContext& context) {
  type.clear(map);
  for (const Node& entry : node.Entries()) {
    // The key is read inside the callback, before the element exists, because add needs it to find
    // the place. Keys that differ as text can be equal once read, such as 1 and +1 for an integer.
    void* element = type.add(map, [&](void* key) { type.key().Load(key, entry.KeyNode(), context); });
    type.element().Load(element, entry, context);
  }
}

void LoadRecord(const Type& type, void* record, const Node& node, LoadContext& context) {
  for (const Node& entry : node.Entries()) {
    // Looked up before anything is read, so an unknown name fails at its own entry.
    const Field& field = type.FieldNamed(entry.Key(), entry);
    field.type().Load(field.In(record), entry, context);
  }
  for (const Field& field : type.fields) {
    const Node* given = node.Find(field.name);
    // A required field written with a null value counts as missing. Other fields left out keep
    // what the record already held.
    if (field.isRequired && (!given || given->IsNull())) node.Fail(fmt::format("{} needs '{}'", type.name, field.name));
  }
}

}  // namespace

const Field* Type::FindField(std::string_view fieldName) const { return FindNamed(fields, fieldName); }

const Action* Type::FindAction(std::string_view actionName) const { return FindNamed(actions, actionName); }

const Field& Type::FieldNamed(std::string_view fieldName, const Node& where) const {
  const Field* field = FindField(fieldName);
  if (!field) where.Fail(fmt::format("{} has no field '{}' (it has: {})", name, fieldName, ListNames(fields)));
  return *field;
}

void Type::Load(void* value, const Node& node, LoadContext& context) const {
  // A type's own load comes first, except for a record written as a map, which is read field by
  // field. Such a record can thus have a short form, say a scalar, next to its full one.
  if (load && !(kind == Kind::Record && node.IsMap())) return load(value, node, context);
  switch (kind) {
    case Kind::Bool:
      *static_cast<bool*>(value) = node.Bool();
      break;
    case Kind::Integer:
      if (!setInteger(value, node.Integer())) node.Fail(fmt::format("{} is out of range", node.Text()));
      break;
    case Kind::Float:
      *static_cast<float*>(value) = node.Float();
      break;
    case Kind::Double:
      *static_cast<double*>(value) = node.Number();
      break;
    case Kind::Text:
      *static_cast<std::string*>(value) = node.Text();
      break;
    case Kind::Enum:
      return LoadEnum(*this, value, node);
    case Kind::List:
      return LoadList(*this, value, node, context);
    case Kind::Map:
      return LoadMap(*this, value, node, context);
    case Kind::Optional:
      // add returns the element already held, if there is one, so a record inside an optional
      // keeps the fields that the node leaves out.
      return node.IsNull() ? clear(value) : element().Load(add(value, {}), node, context);
    case Kind::Record:
      return LoadRecord(*this, value, node, context);
    case Kind::Custom:
      node.Fail(fmt::format("a {} cannot be written in a file", name));
  }
}

void Type::Copy(void* to, const void* from, const Retarget& retarget) const {
  if (copy) return copy(to, from, retarget);
  for (const Field& field : fields) field.type().Copy(field.In(to), field.In(from), retarget);
  if (!element) return;
  // The target must not be the source: its elements would be gone before forEach visits them.
  clear(to);
  forEach(from, [&](const void* fromKey, const void* fromElement) {
    element().Copy(add(to, [&](void* toKey) { key().Copy(toKey, fromKey, retarget); }), fromElement, retarget);
  });
}

}  // namespace engine
