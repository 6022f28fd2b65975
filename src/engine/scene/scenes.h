#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace engine {

/// Whether a scene replaces all that are loaded, and becomes the active one, or joins them.
enum class LoadMode { Single, Additive };

/// A load or unload under way.
class SceneOperation {
 public:
  /// The progress of a load that only waits to be allowed to open.
  static constexpr float READY = 0.9f;

  /// 0 when asked for, READY from the next frame, and 1 when done.
  float Progress() const { return m_progress; }
  bool IsDone() const { return m_progress > READY; }

  /// Clear this to hold the load at READY.
  bool allowActivation = true;
  Event<> OnDone;

 private:
  friend class Scenes;

  float m_progress = 0;
};

/// The loaded scenes, and the loading of "scenes/<name>.yaml". No request takes effect inside its call: loads happen at
/// the beginning of a frame, unloads before the frame's next phase.
///
/// A single load destroys the old scenes first. Then the new objects get their Created and Enabled hooks, OnLoaded is
/// raised, and the Started hooks run.
class Scenes {
 public:
  static bool Exists(std::string_view name);

  /// Opens the scene next frame. A request equal to one still pending joins it. An unknown name logs an error and gives
  /// null.
  static std::shared_ptr<SceneOperation> Load(std::string_view name, LoadMode mode = LoadMode::Single);
  /// As Load, but a frame passes at READY.
  static std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
  /// Null, doing nothing, when no such scene is loaded or it is the only one. If it was active, the last loaded of the
  /// others takes its place.
  static std::shared_ptr<SceneOperation> Unload(std::string_view name);

  /// The scene that objects made without a parent join. Before the first load it is an empty one without a name.
  static Scene& Active();
  static void SetActive(Scene& scene);
  /// In the order they were loaded.
  static std::vector<Ref<Scene>> Loaded();
  static Ref<Scene> Find(std::string_view name);

  /// The roots of every scene, then those kept across loads.
  static std::vector<Ref<Object>> AllRoots();
  /// These walk every object: keep what they find.
  template <class T>
  static Ref<T> FindComponent(Search search = Search::ActiveOnly);
  template <class T>
  static std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly);
  /// Object::SendMessage on every active object.
  static void Broadcast(std::string_view action, const Node& argument = {});

  static inline Event<Scene&, LoadMode> OnLoaded;
  static inline Event<> OnActiveChanged;
  /// With the scene's name, when its objects are gone.
  static inline Event<const std::string&> OnUnloaded;

 private:
  friend class Object;
  friend void InstallScene();
  struct Request;

  /// Holds the roots that are kept across loads.
  static Scene& Kept();
  static std::vector<Request>& Requests();
  static std::shared_ptr<SceneOperation> Enqueue(std::string_view name, LoadMode mode, bool isAsync);
  static void RunLoads();
  static void RunUnloads();
  static void Finish(SceneOperation& operation);
  static void Open(const std::string& name, LoadMode mode);
  static void Close(Scene& scene);
  static void DestroyRoots(Scene& scene);
  static void CloseAll();
};

template <class T>
Ref<T> Scenes::FindComponent(Search search) {
  for (const Ref<Object>& root : AllRoots()) {
    if (search == Search::ActiveOnly && !root->IsActive()) continue;
    if (const Ref<T> found = root->GetComponentInChildren<T>(search)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<Ref<T>> Scenes::FindComponents(Search search) {
  std::vector<Ref<T>> found;
  for (const Ref<Object>& root : AllRoots()) {
    if (search == Search::ActiveOnly && !root->IsActive()) continue;
    for (const Ref<T>& component : root->GetComponentsInChildren<T>(search)) found.push_back(component);
  }
  return found;
}

}  // namespace engine
