#pragma once

#include "baselib/common.h"
#include "engine/scene/scenes.h"

namespace baselib {

/// The one component of class T, which derives from this: found in the loaded scenes, or made on first use beneath the
/// lasting object "Boot".
/// Made again: never. Once any T has been destroyed, even a duplicate, none is made for the rest of the run, so do not
/// place one in a scene.
template <class T>
class BootMonoSingleton : public Component {
 public:
  /// None once the end has come and the instance is gone.
  static Ref<T> Instance() {
    if (s_instance || s_applicationIsQuitting) return s_instance;
    s_instance = Scenes::FindComponent<T>();
    if (s_instance) return s_instance;

    Object& object = Object::Create(TypeName<T>());
    s_instance = object.AddComponent<T>();
    if (!s_parent) s_parent = Object::Find(BOOT);
    if (!s_parent) s_parent = Object::Create(BOOT);
    s_parent->KeepAcrossLoads();
    object.SetParent(s_parent);
    return s_instance;
  }

  /// A subclass that overrides either of these calls it too.
  void Created() override {
    if (!s_instance) s_instance = static_cast<T*>(this);
    const Ref<Object> parent = Owner().Parent();
    if (s_instance.Get() != this) {
      Log::Warning("Destroy unused instances of {}   Boot has/have {} child(ren)", TypeName<T>(),
                   parent ? parent->ChildCount() : 0);
      Owner().Destroy();
    }
    if (parent) parent->KeepAcrossLoads();
    Init();
  }
  void Destroyed() override { s_applicationIsQuitting = true; }

  /// Runs for every T that is created, duplicates included, and for one made by Instance before it has a parent.
  virtual void Init() {}
  virtual void Dispose() {}

  void DestroySelf() {
    Dispose();
    s_instance = nullptr;
    // Else a call in the rest of this frame would find the doomed component again.
    s_applicationIsQuitting = true;
    Owner().Destroy();
  }

  /// Empty by design: `T::Instance()->Startup()` is a way to bring the instance to life.
  void Startup() {}

 private:
  static constexpr const char* BOOT = "Boot";

  static inline Ref<T> s_instance;
  static inline Ref<Object> s_parent;
  static inline bool s_applicationIsQuitting = false;
};

}  // namespace baselib
