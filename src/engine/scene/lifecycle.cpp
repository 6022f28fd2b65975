/*
 * Keeps the flags that say whether objects and components are active, live, started or doomed, and
 * calls the hooks that a change of them makes due. A change goes through Refresh, which calls
 * Created and Enabled and queues the component for RunStarts and the frame lists. Destruction is
 * either queued for RunCleanup or done at once by TearDown; both end in the graveyard, which
 * RunCleanup empties. Hooks may re-enter this code at nearly any point, so flags are set before
 * the hook is called and references are checked again after it.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>

#include "engine/scene/scenes.h"

namespace engine {

/// The enabled components that have one frame hook. Those enabled during a pass wait for the next.
class Lifecycle::CallList {
 public:
  void Add(Component& component) {
    m_entries.push_back({component, component.m_enabling, component.GetType().order});
    m_isSorted = false;
  }

  void Run(Hook hook) {
    std::erase_if(m_entries, std::mem_fn(&Entry::IsStale));
    if (!std::exchange(m_isSorted, true)) {
      std::stable_sort(m_entries.begin(), m_entries.end(),
                       [](const Entry& a, const Entry& b) { return a.order < b.order; });
    }
    // The count is taken before the first hook, so entries added during the pass wait. Access goes
    // by index because such an addition may reallocate the vector.
    for (std::size_t i = 0, count = m_entries.size(); i < count; ++i) {
      if (m_entries[i].IsStale()) continue;
      Component& component = *m_entries[i].component;
      // A component that has not started yet is passed over but keeps its entry for later passes.
      if (component.m_wasStarted && !component.IsBeingDestroyed()) Call(component, hook);
    }
  }

 private:
  struct Entry {
    Ref<Component> component;
    std::uint32_t enabling;
    int order;

    // Disabling leaves the entry in place. If a component with enabling 1 is switched off and on
    // again, it gets a second entry with enabling 2, and the first turns stale, so the hook is not
    // called twice.
    bool IsStale() const { return !component || !component->m_isLive || component->m_enabling != enabling; }
  };

  std::vector<Entry> m_entries;
  bool m_isSorted = true;
};

struct Lifecycle::State {
  CallList fixedUpdates, updates, lateUpdates;
  std::vector<Ref<Component>> unstarted;
  std::vector<Ref<Object>> doomedObjects;
  std::vector<Ref<Component>> doomedComponents;
  /// The dead are freed only between frames, so that code still running on them can finish.
  std::vector<std::unique_ptr<Entity>> graveyard;
};

Lifecycle::State& Lifecycle::TheState() {
  // Never deleted, so that it outlasts the static objects destroyed at exit.
  static auto* state = new State;
  return *state;
}

Object& Lifecycle::NewObject(std::string name, Object* parent, Scene& scene) {
  auto* object = new Object;
  object->name = std::move(name);
  object->m_parent = parent;
  object->m_scene = parent ? nullptr : &scene;
  // Beneath an inactive parent the mark is not needed, since the parent already keeps the object
  // inactive. In a tree under construction the top alone carries it, and releasing the top wakes
  // the whole tree.
  object->m_isBeingBuilt = !parent || parent->m_isActive;
  object->Siblings().push_back(object);
  return *object;
}

Component& Lifecycle::Attach(Object& object, const ComponentType& type) {
  // The object's list holds plain pointers; the component is owned again by a unique_ptr once Bury
  // puts it in the graveyard.
  Component& component = *object.m_components.emplace_back(type.make().release());
  component.m_owner = &object;
  component.m_type = &type;
  return component;
}

void Lifecycle::Release(std::span<Object* const> objects) {
  for (Object* object : objects) {
    object->m_isBeingBuilt = false;
    // The parent hears of the child before the child's own Created and Enabled hooks run.
    if (object->m_parent) Notify(*object->m_parent, &Component::ChildrenChanged);
  }
  Refresh(objects);
}

std::vector<Ref<Component>> Lifecycle::ComponentsBeneath(std::span<Object* const> objects) {
  std::vector<Ref<Component>> components;
  for (const Object* object : objects) object->CollectInChildren(components, Search::All);
  return components;
}

// Components of equal order keep their present sequence. The references are followed unchecked, so
// the list must hold no empty ones.
void Lifecycle::SortByOrder(std::vector<Ref<Component>>& components) {
  std::stable_sort(components.begin(), components.end(),
                   [](const auto& a, const auto& b) { return a->GetType().order < b->GetType().order; });
}

// An exception ends in the log, so one failing hook does not keep the others from running.
void Lifecycle::Call(Component& component, Hook hook) {
  try {
    (component.*hook)();
  } catch (...) {
    Log::CurrentException(component.GetType().Name() + " on " + component.Owner().Path());
  }
}

void Lifecycle::UpdateFlags(Object& object, std::vector<Ref<Component>>& changed) {
  const Object* parent = object.m_parent;
  const bool isActive = object.m_isActiveSelf && !object.m_isBeingBuilt && (!parent || parent->m_isActive);
  const bool isDoomed = object.m_isDoomedSelf || (parent && parent->m_isDoomed);
  // Children take just these two flags from their parent, so when neither changes, nothing beneath
  // can change and the walk stops.
  if (isActive == object.m_isActive && isDoomed == object.m_isDoomed) return;
  object.m_isActive = isActive;
  object.m_isDoomed = isDoomed;
  changed.insert(changed.end(), object.m_components.begin(), object.m_components.end());
  for (Object* child : object.m_children) UpdateFlags(*child, changed);
}

void Lifecycle::Refresh(std::span<Object* const> objects) {
  std::vector<Ref<Component>> changed;
  for (Object* object : objects) UpdateFlags(*object, changed);
  SortByOrder(changed);
  // Each hook may switch or destroy anything, so every step looks afresh at what is due.
  for (const Ref<Component>& component : changed) {
    if (component && !component->Owner().IsActive()) component->StopAllRoutines();
  }
  // Created runs for the whole batch before the first Enabled of the pass below, so an Enabled
  // hook can rely on the others having been created.
  for (const Ref<Component>& component : changed) {
    if (component) CreateIfDue(*component);
  }
  for (const Ref<Component>& component : changed) {
    if (component) Refresh(*component);
  }
}

void Lifecycle::CreateIfDue(Component& component) {
  if (component.m_wasCreated || component.m_isBeingTornDown || !component.Owner().IsActive()) return;
  // Set before the call, so that a hook that leads back here does not run Created twice.
  component.m_wasCreated = true;
  Call(component, &Component::Created);
}

void Lifecycle::Refresh(Component& component) {
  CreateIfDue(component);
  // Read after Created, which may have switched the component or its object off.
  if (!component.m_isEnabled || !component.Owner().IsActive()) return Disable(component);
  if (component.m_isLive || component.IsBeingDestroyed()) return;

  component.m_isLive = true;
  // Makes entries left in the call lists by an earlier enabling stale.
  ++component.m_enabling;
  State& state = TheState();
  // A component switched off and on before its start is queued twice; RunStarts starts it once.
  if (!component.m_wasStarted) state.unstarted.emplace_back(component);
  if (component.GetType().hasFixedUpdate) state.fixedUpdates.Add(component);
  if (component.GetType().hasUpdate) state.updates.Add(component);
  if (component.GetType().hasLateUpdate) state.lateUpdates.Add(component);
  Call(component, &Component::Enabled);
}

void Lifecycle::Disable(Component& component) {
  // Disabled thus runs only after the component went live, and once for each time it did.
  if (std::exchange(component.m_isLive, false)) Call(component, &Component::Disabled);
}

void Lifecycle::DestroyLater(Object& object) {
  if (std::exchange(object.m_isDoomedSelf, true)) return;
  TheState().doomedObjects.emplace_back(object);
  // Doom alone calls no hook, so the changed components are not needed. The flags of the whole
  // subtree are set at once, which already blocks further enabling, starts and frame calls.
  std::vector<Ref<Component>> ignored;
  UpdateFlags(object, ignored);
}

void Lifecycle::DestroyLater(Component& component) {
  if (!std::exchange(component.m_isDoomed, true)) TheState().doomedComponents.emplace_back(component);
}

// Adds only components that were not marked before, so a repeated call finds just what hooks have
// added since.
void Lifecycle::MarkTornDown(Object& object, std::vector<Ref<Component>>& marked) {
  object.m_isBeingTornDown = object.m_isDoomedSelf = object.m_isDoomed = true;
  for (Component* component : object.m_components) {
    if (!std::exchange(component->m_isBeingTornDown, true)) marked.emplace_back(component);
  }
  for (Object* child : object.m_children) MarkTornDown(*child, marked);
}

void Lifecycle::TearDown(std::span<Object* const> objects) {
  // Leaves out objects whose teardown is already under way, as when a hook destroys its own object
  // again.
  std::vector<Ref<Object>> tops;
  std::copy_if(objects.begin(), objects.end(), std::back_inserter(tops),
               [](const Object* object) { return !object->m_isBeingTornDown; });

  // The hooks may add to what is being destroyed; that goes too.
  std::vector<Ref<Component>> components;
  do {
    components.clear();
    for (const Ref<Object>& top : tops) {
      if (top) MarkTornDown(*top, components);
    }
    // The engine's components go last, so that the game's hooks can still use them.
    std::stable_partition(components.begin(), components.end(),
                          [](const auto& component) { return component->GetType().order > Component::ENGINE_ORDER; });
    for (const Ref<Component>& component : components) {
      if (!component) continue;
      component->StopAllRoutines();
      Disable(*component);
      // Disabled may have ended the component, hence the second check. One that was never created
      // gets no Destroyed.
      if (component && component->m_wasCreated) Call(*component, &Component::Destroyed);
    }
  } while (!components.empty());

  // Unlinking waits until the hooks are done, so they still see the tree in one piece.
  for (const Ref<Object>& top : tops) {
    if (!top) continue;
    // Read before Bury, after which the reference to the object reads as none.
    const Ref<Object> parent = top->m_parent;
    std::erase(top->Siblings(), top.Get());
    Bury(*top);
    if (parent) Notify(*parent, &Component::ChildrenChanged);
  }
}

void Lifecycle::TearDown(Component& component) {
  if (std::exchange(component.m_isBeingTornDown, true)) return;
  component.m_isDoomed = true;
  component.StopAllRoutines();
  Disable(component);
  if (component.m_wasCreated) Call(component, &Component::Destroyed);
  // A hook may have torn down the owner, which buries this component too. Burying it again would
  // free it twice.
  if (!component.IsAlive()) return;
  std::erase(component.Owner().m_components, &component);
  Bury(component);
}

void Lifecycle::Bury(Object& object) {
  // Children and components enter the graveyard before their object, which sets the order in which
  // they are freed.
  for (Object* child : std::exchange(object.m_children, {})) Bury(*child);
  for (Component* component : std::exchange(object.m_components, {})) Bury(*component);
  object.m_isActive = object.m_isActiveSelf = false;
  object.Expire();
  TheState().graveyard.emplace_back(&object);
}

void Lifecycle::Bury(Component& component) {
  component.Expire();
  TheState().graveyard.emplace_back(&component);
}

void Lifecycle::Notify(const Object& object, Hook hook) {
  // The size is read anew at each step because a hook may add components; those are called too.
  for (std::size_t i = 0; i < object.m_components.size(); ++i) Call(*object.m_components[i], hook);
}

void Lifecycle::NotifyAllActive(const std::function<void(Component&)>& call) {
  std::vector<Ref<Component>> components = Scenes::FindComponents<Component>();
  SortByOrder(components);
  for (const Ref<Component>& component : components) {
    if (!component || !component->Owner().IsActive() || component->IsBeingDestroyed()) continue;
    RunGuarded(component->GetType().Name(), [&] { call(*component); });
  }
}

void Lifecycle::RunStarts() {
  // Components enabled by a Started hook are queued during the loop and start within this same
  // call.
  while (!TheState().unstarted.empty()) {
    std::vector<Ref<Component>> components = std::exchange(TheState().unstarted, {});
    // SortByOrder follows the references without a check, so the empty ones must go first.
    std::erase(components, nullptr);
    SortByOrder(components);
    for (const Ref<Component>& component : components) {
      // One that is switched off now is dropped from the queue; Refresh queues it again when it is
      // next enabled.
      if (!component || !component->m_isLive || component->IsBeingDestroyed()) continue;
      if (!std::exchange(component->m_wasStarted, true)) Call(*component, &Component::Started);
    }
  }
}

void Lifecycle::RunFixedUpdates() { TheState().fixedUpdates.Run(&Component::FixedUpdate); }

void Lifecycle::RunUpdates() { TheState().updates.Run(&Component::Update); }

void Lifecycle::RunLateUpdates() { TheState().lateUpdates.Run(&Component::LateUpdate); }

void Lifecycle::RunCleanup() {
  State& state = TheState();
  // Destroyed hooks may doom more, so this repeats until both lists stay empty. The lists are
  // swapped out first, since a hook may add to them during the loop.
  while (!state.doomedObjects.empty() || !state.doomedComponents.empty()) {
    for (const Ref<Component>& component : std::exchange(state.doomedComponents, {})) {
      if (component) component->DestroyNow();
    }
    for (const Ref<Object>& object : std::exchange(state.doomedObjects, {})) {
      if (object) object->DestroyNow();
    }
  }
  // Freed one by one in order of burial, so that an object goes after its components.
  for (std::unique_ptr<Entity>& dead : std::exchange(state.graveyard, {})) dead.reset();
}

}  // namespace engine
