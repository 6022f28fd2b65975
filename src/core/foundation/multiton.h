#pragma once

#include <vector>

#include "core/common.h"

namespace core {

/// A component whose live instances can all be switched off and on together.
template <class T>
class Multiton : public Component {
 public:
  /// In the order they were created.
  static const std::vector<Ref<T>>& Instances() { return s_instances; }

  static void DisableAllInstances() { SetAllActive(false); }
  static void EnableAllInstances() { SetAllActive(true); }

  void Created() override { s_instances.emplace_back(static_cast<T*>(this)); }
  void Destroyed() override { std::erase(s_instances, this); }

 private:
  static void SetAllActive(bool isActive) {
    // A copy, because the hooks that this runs may create or destroy instances.
    for (const Ref<T>& instance : std::vector(s_instances)) {
      if (instance) instance->Owner().SetActive(isActive);
    }
  }

  static inline std::vector<Ref<T>> s_instances;
};

}  // namespace core
