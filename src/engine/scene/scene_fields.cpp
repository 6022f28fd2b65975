/*
 * Turns the text of reference and event fields into live targets while a scene or template loads.
 * Paths are resolved through the LoadContext, which PlaceOf requires to be a WrittenAt as well.
 * Each binding of an event becomes an operation on its EventBase, with the argument read once at
 * load and kept for later raises.
 */
#include "engine/scene/scene_fields.h"

#include "engine/scene/object_builder.h"

namespace engine::detail {
namespace {

const WrittenAt& PlaceOf(const Node& node, LoadContext& context) {
  const auto* place = dynamic_cast<const WrittenAt*>(&context);
  if (!place) node.Fail("only scenes and templates can refer to objects");
  return *place;
}

Component& ComponentNamed(const Object& object, std::string_view name, const Node& where) {
  Component* component = ObjectBuilder::FindComponent(object, name, where);
  if (!component) where.Fail(fmt::format("{} has no {}", object.Path(), name));
  return *component;
}

void BindCall(EventBase& event, const Node& binding, LoadContext& context) {
  static const Node NO_ARGUMENT;
  binding.AllowKeys({"target", "call", "with"});
  const Node* path = binding.Find("target");
  Object& target = PlaceOf(binding, context).Resolve(path ? *path : binding.WithText("."));
  const Node& call = binding.At("call");
  // Tested before the split at the dot, because this call names no component.
  if (call.Text() == "SetActive") {
    return event.AddOperation(
        target, [isOn = binding.At("with").Bool()](Entity& object) { static_cast<Object&>(object).SetActive(isOn); });
  }

  const std::size_t dot = call.Text().find('.');
  if (dot == std::string::npos) call.Fail("expected Component.Action");
  Component& component = ComponentNamed(target, call.Text().substr(0, dot), call);
  const std::string name = call.Text().substr(dot + 1);
  // Handled ahead of the action lookup, so it works for a component whose fields list no such
  // action.
  if (name == "SetEnabled") {
    return event.AddOperation(component, [isOn = binding.At("with").Bool()](Entity& self) {
      static_cast<Component&>(self).SetEnabled(isOn);
    });
  }

  const Action* action = component.GetType().fields().FindAction(name);
  if (!action) call.Fail(fmt::format("{} has no action '{}'", component.GetType().Name(), name));
  const Node* argument = binding.Find("with");
  try {
    // The argument is prepared now, so a LoadError comes while loading and not when the event is
    // raised. run gets the address of the complete object, which dynamic_cast to void* yields even
    // where Entity is not at its start.
    event.AddOperation(component, [run = action->prepare(argument ? *argument : NO_ARGUMENT, context)](Entity& self) {
      run(dynamic_cast<void*>(&self));
    });
  } catch (const LoadError&) {
    // With no argument written, the error would concern the empty placeholder node, so the call is
    // reported instead.
    if (argument) throw;
    call.Fail(fmt::format("{} needs an argument under 'with'", call.Text()));
  }
}

}  // namespace

Ref<Entity> ResolveReference(const Node& path, LoadContext& context, EntityTest isWanted,
                             const std::type_info& wanted) {
  if (path.IsNull()) return nullptr;
  // For "Door@Lock" only Lock is tried. Without a mark, substr(0, npos) keeps the whole path, and
  // the object itself is tried before its components, in their order.
  const std::size_t mark = path.Text().find('@');
  Object& object = PlaceOf(path, context).Resolve(path.WithText(path.Text().substr(0, mark)));
  if (mark != std::string::npos) {
    Component& named = ComponentNamed(object, path.Text().substr(mark + 1), path);
    if (isWanted(named)) return named;
  } else {
    if (isWanted(object)) return object;
    for (Component* component : object.Components()) {
      if (isWanted(*component)) return component;
    }
  }
  path.Fail(fmt::format("'{}' is not, and has no, {}", path.Text(), TypeName(wanted)));
}

Type MakeEventType() {
  return {.name = "event",
          .load =
              [](void* value, const Node& node, LoadContext& context) {
                auto& event = *static_cast<EventBase*>(value);
                // Loading replaces the bindings; without this they would pile up on those already
                // there.
                event.Clear();
                if (node.IsMap()) return BindCall(event, node, context);
                for (const Node& binding : node.Items()) BindCall(event, binding, context);
              },
          .copy =
              [](void* to, const void* from, const Retarget& retarget) {
                static_cast<EventBase*>(to)->CopyOperations(*static_cast<const EventBase*>(from), retarget);
              }};
}

}  // namespace engine::detail
