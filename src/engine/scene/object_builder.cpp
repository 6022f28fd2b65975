/*
 * Turns parsed YAML into objects in two passes that share the builder's members. Describe walks
 * the nodes and makes objects and components at once, but only queues component fields in
 * m_assignments. Complete then attaches companions, loads the queued fields in order, checks the
 * required ones and calls Loaded. Release must come last: it empties m_tops, and the destructor
 * tears down whatever is still listed there, so an exception on the way undoes the build.
 */
#include "engine/scene/object_builder.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/assets.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

constexpr int MAX_TEMPLATE_DEPTH = 32;

/// Removes and returns the text before the first separator.
std::string_view TakeStep(std::string_view& path, char separator) {
  // Without a separator the step is the whole path, and the min keeps remove_prefix within bounds.
  // "data.0.duration" split at '.' gives "data" and leaves "0.duration"; "data" leaves nothing.
  const std::string_view step = path.substr(0, path.find(separator));
  path.remove_prefix(std::min(step.size() + 1, path.size()));
  return step;
}

std::string LastStep(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

void* ElementAt(const Type& type, void* list, const Node& index) {
  std::vector<const void*> elements;
  type.forEach(list, [&](const void*, const void* element) { elements.push_back(element); });
  // Items count from 0. A negative index turns into a huge size_t, so the one comparison rejects
  // it too.
  const auto position = static_cast<std::size_t>(index.Integer());
  if (position >= elements.size()) index.Fail(fmt::format("the list has no item {}", index.Text()));
  return const_cast<void*>(elements[position]);
}

/// The field that a component written as a bare value sets: its first required one.
std::string_view MainField(const Type& type, const Node& value) {
  const auto field = std::find_if(type.fields.begin(), type.fields.end(), std::mem_fn(&Field::isRequired));
  if (field == type.fields.end()) value.Fail(fmt::format("expected the fields of {}", type.name));
  return field->name;
}

Vec3 ReadScale(const Node& node) {
  Vec3 scale = LoadValue<Vec3>(node);
  if (node.IsList() && node.Items().size() == 2) scale.z = 1;
  return scale;
}

}  // namespace

Object& WrittenAt::Resolve(const Node& path) const {
  const std::string_view text = path.Text();
  Ref<Object> found;
  // A leading slash starts from the root of the template that the text was written in, or else
  // from the scene. Other paths start from the object itself.
  if (!text.starts_with('/')) {
    found = m_object->FindChild(text);
  } else {
    found = m_templateRoot ? m_templateRoot->FindChild(text.substr(1)) : m_object->GetScene()->Find(text.substr(1));
  }
  if (!found) path.Fail(fmt::format("there is no object '{}' (seen from {})", text, m_object->Path()));
  return *found;
}

ObjectBuilder::~ObjectBuilder() { Lifecycle::TearDown(m_tops); }

void ObjectBuilder::BuildScene(const Node& objects, Scene& scene) {
  ObjectBuilder builder;
  builder.AddRoots(objects, scene);
  builder.Release();
}

void ObjectBuilder::CheckScene(const Node& objects) {
  // Declared first so that it outlives the temporary builder, whose destructor tears the objects
  // down at the end of the next statement.
  Scene scratch("");
  ObjectBuilder().AddRoots(objects, scratch);
}

void ObjectBuilder::AddRoots(const Node& objects, Scene& scene) {
  for (const Node& node : objects.Items()) {
    Object& root = NewTop(nullptr, scene);
    Describe(root, node, {root, nullptr});
  }
  // Waits for the last root, so that a field in the first one can refer to an object in the last.
  Complete();
}

Object& ObjectBuilder::BuildTemplate(const Node& root, std::string_view templateName, const Placement& placement) {
  ObjectBuilder builder;
  Object& top = builder.NewTop(placement.parent.Get(), Scenes::Active());
  // Set before Describe, so that a name entry in the file can replace it.
  top.name = LastStep(templateName);
  builder.Describe(top, root, {top, &top});
  builder.Complete();
  // Placement wins over the transform in the file, which Describe has applied. Loaded has already
  // run by now.
  if (placement.position) top.SetPosition(*placement.position);
  if (placement.rotation) top.SetRotation(*placement.rotation);
  builder.Release();
  return top;
}

Object& ObjectBuilder::BuildObject(const Node& object) {
  ObjectBuilder builder;
  Object& top = builder.NewTop(nullptr, Scenes::Active());
  builder.Describe(top, object, {top, nullptr});
  builder.Complete();
  builder.Release();
  return top;
}

void ObjectBuilder::Release() { Lifecycle::Release(std::exchange(m_tops, {})); }

std::shared_ptr<const Node> ObjectBuilder::FindTemplate(std::string_view name) {
  const std::string path = fmt::format("templates/{}.yaml", name);
  return Assets::Exists(path) ? Assets::ReadYaml(path) : nullptr;
}

std::shared_ptr<const Node> ObjectBuilder::TemplateNamed(const Node& name) {
  std::shared_ptr<const Node> source = FindTemplate(name.Text());
  if (!source) name.Fail(fmt::format("unknown template '{}'", name.Text()));
  return source;
}

const ComponentType* ObjectBuilder::ComponentTypeIn(const Node& entry, std::string_view key) {
  // The cast is needed because isupper is undefined for a negative char, which a byte of non-ASCII
  // text may be.
  if (key.empty() || !std::isupper(static_cast<unsigned char>(key.front()))) return nullptr;
  const std::string_view name = key.substr(0, key.find_first_of("#."));
  const ComponentType* type = ComponentType::Find(name);
  if (!type) entry.Fail(fmt::format("unknown component '{}'", name));
  return type;
}

Object& ObjectBuilder::NewTop(Object* parent, Scene& scene) {
  return *m_tops.emplace_back(&Lifecycle::NewObject("", parent, scene));
}

// The order decides who wins: the template, then the object's own entries, then the overrides,
// which can thus reach children made by either. Queued fields keep this order, so a later value is
// loaded over an earlier one.
void ObjectBuilder::Describe(Object& object, const Node& node, const WrittenAt& place) {
  if (const Node* name = node.Find("template")) ApplyTemplate(object, *name);
  for (const Node& entry : node.Entries()) {
    if (entry.Key() != "template" && entry.Key() != "set") ApplyEntry(object, entry.Key(), entry, place);
  }
  if (const Node* overrides = node.Find("set")) {
    for (const Node& entry : overrides->Entries()) ApplyOverride(object, entry, place);
  }
}

void ObjectBuilder::ApplyTemplate(Object& object, const Node& name) {
  // Counts nesting, not use: many templates side by side pass, while a 33rd level fails.
  if (++m_templateDepth > MAX_TEMPLATE_DEPTH) name.Fail(fmt::format("the template '{}' contains itself", name.Text()));
  // The reference is to the node and not to the slot in m_files, so it stays valid when a nested
  // template makes that vector grow.
  const Node& root = *m_files.emplace_back(TemplateNamed(name));
  if (object.name.empty()) object.name = LastStep(name.Text());
  // The object becomes the template root, so '/' paths in this file stay within this instance.
  Describe(object, root, {object, &object});
  --m_templateDepth;
}

// "Body/Arm/Sprite.picture" splits at the last slash into the object "Body/Arm" and the entry
// "Sprite.picture". Paths inside the value still start from where the override was written, not
// from the target.
void ObjectBuilder::ApplyOverride(Object& object, const Node& entry, const WrittenAt& place) {
  const std::string_view key = entry.Key();
  const std::size_t pathEnd = key.rfind('/');
  if (pathEnd == std::string_view::npos) return ApplyEntry(object, key, entry, place);
  Object& target = place.Resolve(entry.WithText(std::string(key.substr(0, pathEnd))));
  ApplyEntry(target, key.substr(pathEnd + 1), entry, place);
}

void ObjectBuilder::ApplyEntry(Object& object, std::string_view key, const Node& value, const WrittenAt& place) {
  const ComponentType* type = ComponentTypeIn(value, key);
  if (!type) return ApplyProperty(object, key, value, place);

  std::string_view fieldPath = key;
  // For "Sprite#2.picture" TakeStep returns "Sprite#2" and leaves "picture" in fieldPath, which
  // the tests below rely on.
  Component& component = ComponentFor(object, *type, TakeStep(fieldPath, '.'), value);
  if (!fieldPath.empty()) {
    m_assignments.push_back({&component, fieldPath, &value, place});
  } else if (value.IsScalar() || value.IsList()) {
    m_assignments.push_back({&component, MainField(type->fields(), value), &value, place});
  } else {
    for (const Node& entry : value.Entries()) m_assignments.push_back({&component, entry.Key(), &entry, place});
  }
}

void ObjectBuilder::ApplyProperty(Object& object, std::string_view key, const Node& value, const WrittenAt& place) {
  if (key == "name") {
    object.name = value.Text();
  } else if (key == "active") {
    object.SetActive(value.Bool());
  } else if (key == "layer") {
    object.SetLayer(Layer::FromNode(value));
  } else if (key == "tag") {
    if (!IsKnownTag(value.Text())) value.Fail(fmt::format("unknown tag '{}'", value.Text()));
    object.tag = value.Text();
  } else if (key == "position") {
    object.SetLocalPosition(LoadValue<Vec3>(value));
  } else if (key == "rotation") {
    object.SetLocalEuler(value.IsScalar() ? Vec3(0, 0, value.Float()) : LoadValue<Vec3>(value));
  } else if (key == "scale") {
    object.SetLocalScale(ReadScale(value));
  } else if (key == "children") {
    // Each item makes a new child, even beside those that a template made; changing one of those
    // takes a set entry.
    for (const Node& node : value.Items()) {
      Object& child = Lifecycle::NewObject("", &object, Scenes::Active());
      Describe(child, node, place.On(child));
    }
  } else {
    value.Fail(
        fmt::format("an object has no '{}' (it has: name, active, layer, tag, position, rotation, scale, "
                    "template, set, children, and components with a capital)",
                    key));
  }
}

Component* ObjectBuilder::FindComponent(const Object& object, std::string_view name, const Node& where) {
  const ComponentType* type = ComponentTypeIn(where, TakeStep(name, '#'));
  // For "Sprite#2" toSkip starts at 1: the first Sprite lowers it to 0 and the second is returned.
  // Components of other types do not count.
  std::int64_t toSkip = name.empty() ? 0 : where.WithText(std::string(name)).Integer() - 1;
  for (Component* component : object.Components()) {
    if (&component->GetType() == type && toSkip-- == 0) return component;
  }
  return nullptr;
}

Component& ObjectBuilder::ComponentFor(Object& object, const ComponentType& type, std::string_view key,
                                       const Node& value) {
  // A component that a template made is reused with its declaration, so fields given there still
  // count as given. "Sprite#2" on an object with one Sprite attaches a second.
  if (Component* present = FindComponent(object, key, value)) return *present;
  Component& component = Lifecycle::Attach(object, type);
  m_declarations[component.Id()] = {&value};
  return component;
}

void ObjectBuilder::Assign(Assignment& assignment) {
  Component& component = *assignment.component;
  const Node& value = *assignment.value;
  std::string_view path = assignment.fieldPath;
  if (path == "enabled") return component.SetEnabled(value.Bool());

  std::vector<std::string_view>& given = m_declarations.at(component.Id()).givenFields;
  // A null withdraws a value given earlier, so a required field then counts as missing. Otherwise
  // the first step counts: "data.0.duration" gives "data".
  if (value.IsNull()) {
    std::erase(given, path);
  } else {
    given.push_back(path.substr(0, path.find('.')));
  }

  const Type* type = &component.GetType().fields();
  // The cast yields the start of the most derived object, which may differ from the address of its
  // Component base.
  void* address = dynamic_cast<void*>(&component);
  // "data.0.duration" leads to the field data, its item 0, then that item's duration. An optional
  // uses up no step, and one at the end of the path is left to Load.
  while (!path.empty()) {
    if (type->kind == Type::Kind::Optional) {
      address = type->add(address, {});
      type = &type->element();
    } else if (type->kind == Type::Kind::List) {
      address = ElementAt(*type, address, value.WithText(std::string(TakeStep(path, '.'))));
      type = &type->element();
    } else {
      const Field& field = type->FieldNamed(TakeStep(path, '.'), value);
      address = field.In(address);
      type = &field.type();
    }
  }
  type->Load(address, value, assignment.place);
}

void ObjectBuilder::AddCompanions() {
  for (const Ref<Component>& component : Lifecycle::ComponentsBeneath(m_tops)) {
    const ComponentType* companion = component->GetType().companion;
    // A companion that is already there is kept. One attached here borrows its component's node,
    // so that its errors have a place to point to.
    if (!companion || component->Owner().HasComponent(*companion)) continue;
    m_declarations[Lifecycle::Attach(component->Owner(), *companion).Id()] = {m_declarations.at(component.Id()).node};
  }
}

void ObjectBuilder::Complete() {
  AddCompanions();
  for (Assignment& assignment : m_assignments) Assign(assignment);

  // Gathered after AddCompanions, so companions are checked and loaded too. The checks for all
  // components pass before the first Loaded runs.
  std::vector<Ref<Component>> components = Lifecycle::ComponentsBeneath(m_tops);
  for (const Ref<Component>& component : components) {
    const Declaration& declaration = m_declarations.at(component.Id());
    for (const Field& field : component->GetType().fields().fields) {
      if (!field.isRequired || std::count(declaration.givenFields.begin(), declaration.givenFields.end(), field.name))
        continue;
      declaration.node->Fail(
          fmt::format("{} on {} needs '{}'", component->GetType().Name(), component->Owner().Path(), field.name));
    }
  }

  Lifecycle::SortByOrder(components);
  for (const Ref<Component>& component : components) {
    try {
      component->Loaded();
    } catch (const LoadError&) {
      throw;
    } catch (const std::exception& error) {
      m_declarations.at(component.Id()).node->Fail(error.what());
    }
  }
}

}  // namespace engine
