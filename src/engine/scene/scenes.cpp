/*
 * Holds the loaded scenes and carries out the requests to load and unload them. Load, LoadAsync
 * and Unload only queue work and hand back a shared SceneOperation; RunLoads and RunUnloads later
 * empty the queues, do the work through Open and Close, and mark the operations done. The list of
 * scenes, the active one and the kept roots live in one World, whose active pointer must be moved
 * off a scene before Close deletes it.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/base/memory.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/object_builder.h"

namespace engine {

struct Scenes::Request {
  std::string name;
  LoadMode mode;
  bool isAsync;
  std::shared_ptr<SceneOperation> operation;
};

namespace {

struct Unloading {
  Ref<Scene> scene;
  std::shared_ptr<SceneOperation> operation;
};

struct World {
  // Relies on scenes being declared, and so initialised, before active. The nameless scene made
  // here means that active is never null.
  World() : active(scenes.emplace_back(std::make_unique<Scene>("")).get()) {}

  std::vector<std::unique_ptr<Scene>> scenes;
  Scene* active;
  // Not part of scenes, so Loaded and Find do not see it and a single load leaves its roots alone.
  Scene kept{""};
  std::vector<Unloading> unloads;
};

// Never destroyed: objects end when the application closes, while the statics that their hooks use are still there.
World& TheWorld() {
  static auto* world = new World;
  return *world;
}

std::string PathOf(std::string_view sceneName) { return fmt::format("scenes/{}.yaml", sceneName); }

}  // namespace

bool Scenes::Exists(std::string_view name) { return Assets::Exists(PathOf(name)); }

std::shared_ptr<SceneOperation> Scenes::Load(std::string_view name, LoadMode mode) {
  return Enqueue(name, mode, false);
}

std::shared_ptr<SceneOperation> Scenes::LoadAsync(std::string_view name, LoadMode mode) {
  return Enqueue(name, mode, true);
}

std::shared_ptr<SceneOperation> Scenes::Enqueue(std::string_view name, LoadMode mode, bool isAsync) {
  if (!Exists(name)) {
    Log::Error("There is no scene '{}'", name);
    return nullptr;
  }
  for (const Request& pending : Requests()) {
    if (pending.name == name && pending.mode == mode && pending.isAsync == isAsync) return pending.operation;
  }
  Requests().push_back({std::string(name), mode, isAsync, std::make_shared<SceneOperation>()});
  return Requests().back().operation;
}

std::shared_ptr<SceneOperation> Scenes::Unload(std::string_view name) {
  World& world = TheWorld();
  const Ref<Scene> scene = Find(name);
  for (const Unloading& pending : world.unloads) {
    if (pending.scene == scene) return pending.operation;
  }
  // Scenes already waiting to go do not count as remaining: with three loaded and one pending, 3 -
  // 1 = 2 permits another unload, after which 3 - 2 = 1 refuses the last.
  if (!scene || world.scenes.size() - world.unloads.size() <= 1) return nullptr;
  world.unloads.push_back({scene, std::make_shared<SceneOperation>()});
  return world.unloads.back().operation;
}

Scene& Scenes::Active() { return *TheWorld().active; }

void Scenes::SetActive(Scene& scene) {
  if (std::exchange(TheWorld().active, &scene) != &scene) OnActiveChanged.Raise();
}

std::vector<Ref<Scene>> Scenes::Loaded() {
  std::vector<Ref<Scene>> loaded;
  for (const auto& scene : TheWorld().scenes) loaded.emplace_back(*scene);
  return loaded;
}

Ref<Scene> Scenes::Find(std::string_view name) {
  for (const auto& scene : TheWorld().scenes) {
    if (scene->Name() == name) return *scene;
  }
  return nullptr;
}

std::vector<Ref<Object>> Scenes::AllRoots() {
  std::vector<Ref<Object>> roots;
  for (const auto& scene : TheWorld().scenes) roots.insert(roots.end(), scene->m_roots.begin(), scene->m_roots.end());
  roots.insert(roots.end(), Kept().m_roots.begin(), Kept().m_roots.end());
  return roots;
}

void Scenes::Broadcast(std::string_view action, const Node& argument) {
  Ref<Object> previous;
  // The list is taken before any message is sent, so a reference may have become empty by its
  // turn. Comparing with the previous owner sends one message per object as long as an object's
  // components are adjacent in the list. Objects without components get none.
  for (const Ref<Component>& component : FindComponents<Component>()) {
    if (!component || previous == &component->Owner()) continue;
    previous = component->Owner();
    previous->SendMessage(action, argument);
  }
}

Scene& Scenes::Kept() { return TheWorld().kept; }

std::vector<Scenes::Request>& Scenes::Requests() {
  static std::vector<Request> requests;
  return requests;
}

void Scenes::RunLoads() {
  std::vector<Request> due;
  // The predicate also advances the progress, which works because erase_if calls it once per
  // request. A plain load is due on its first run. An async one goes from 0 to READY on the first
  // and is due on the second; while allowActivation is false, either kind stays queued.
  std::erase_if(Requests(), [&](const Request& request) {
    SceneOperation& operation = *request.operation;
    const bool wasReady = std::exchange(operation.m_progress, SceneOperation::READY) == SceneOperation::READY;
    const bool isDue = operation.allowActivation && (wasReady || !request.isAsync);
    if (isDue) due.push_back(request);
    return isDue;
  });
  // The due requests have left the queue by now, so a load asked for by a hook during Open waits
  // for the next run.
  for (const Request& request : due) {
    RunGuarded("loading a scene", [&] { Open(request.name, request.mode); });
    Finish(*request.operation);
  }
}

void Scenes::RunUnloads() {
  World& world = TheWorld();
  if (world.unloads.empty()) return;
  // Emptying the queue first leaves unloads that hooks ask for to the next run. The checks inside
  // are repeated because a load may have changed the scenes since the request.
  for (const auto& [scene, operation] : std::exchange(world.unloads, {})) {
    if (scene && world.scenes.size() > 1) {
      const bool isLast = scene == world.scenes.back().get();
      // Picks the last of the other scenes. Of A, B, C, closing C gives index 3 - 2, which is B;
      // closing A gives 3 - 1, which is C. This must precede Close, which deletes the scene that
      // active points to.
      if (scene == world.active) SetActive(*world.scenes[world.scenes.size() - (isLast ? 2 : 1)]);
      Close(*scene);
    }
    Finish(*operation);
  }
}

void Scenes::Finish(SceneOperation& operation) {
  operation.m_progress = 1;
  operation.OnDone.Raise();
}

void Scenes::Open(const std::string& name, LoadMode mode) {
  // Read before anything is destroyed, so an exception here leaves the old scenes as they were.
  const std::shared_ptr<const Node> objects = Assets::ReadYaml(PathOf(name));
  World& world = TheWorld();
  const std::vector<Ref<Scene>> replaced = mode == LoadMode::Single ? Loaded() : std::vector<Ref<Scene>>();
  for (const Ref<Scene>& old : replaced) DestroyRoots(*old);

  // The new scene is added and made active before the old ones are closed, so active never points
  // to a deleted scene.
  Scene& scene = *world.scenes.emplace_back(std::make_unique<Scene>(name));
  if (mode == LoadMode::Single) world.active = &scene;
  for (const Ref<Scene>& old : replaced) Close(*old);
  Lifecycle::RunCleanup();

  ObjectBuilder::BuildScene(*objects, scene);
  // Raised only after the build, so listeners find the new scene's objects in place.
  if (mode == LoadMode::Single) OnActiveChanged.Raise();
  OnLoaded.Raise(scene, mode);
}

// TearDown gets a copy because m_roots changes as roots go. The loop catches roots that hooks add
// meanwhile, and ends only once none are left.
void Scenes::DestroyRoots(Scene& scene) {
  while (!scene.m_roots.empty()) Lifecycle::TearDown(std::vector(scene.m_roots));
}

void Scenes::Close(Scene& scene) {
  DestroyRoots(scene);
  // Copied, because the next line deletes the scene that owns the name.
  const std::string name = scene.Name();
  std::erase_if(TheWorld().scenes, [&](const auto& loaded) { return loaded.get() == &scene; });
  OnUnloaded.Raise(name);
  // Next frame, once the pictures that the scene alone drew have left the graphics card as well.
  Memory::ReturnFreePagesSoon();
}

void Scenes::CloseAll() {
  for (const Ref<Scene>& scene : Loaded()) DestroyRoots(*scene);
  DestroyRoots(Kept());
  Lifecycle::RunCleanup();
}

}  // namespace engine
