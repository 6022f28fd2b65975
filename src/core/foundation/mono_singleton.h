#pragma once

#include "core/foundation/singleton.h"
#include "engine/base/type_name.h"
#include "engine/scene/scenes.h"

namespace core {

/// A singleton that is found in the loaded scenes, or else made on first use.
/// Made again: never. Once any T has been destroyed, even a duplicate, a request only finds one that a scene placed, so
/// that a late request cannot bring it back during teardown.
template <class T>
class MonoSingleton : public Singleton<T> {
 public:
  static Ref<T> Instance() {
    Ref<T>& instance = Singleton<T>::s_instance;
    if (instance) return instance;
    instance = Scenes::FindComponent<T>();
    if (!instance && s_canCreateInstance) instance = Object::Create(TypeName<T>()).template AddComponent<T>();
    return instance;
  }

  void Destroyed() override { s_canCreateInstance = false; }

 private:
  static inline bool s_canCreateInstance = true;
};

}  // namespace core
