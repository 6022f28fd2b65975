#pragma once

#include "baselib/common.h"

namespace baselib {

class ColliderEventTriggerListener;

/// One to a scene: gives each press that misses the UI to the nearest ColliderEventTriggerListener along its ray.
class ColliderEventChecker final : public Component {
 private:
  void Update() override;
  void Press();

  Ref<ColliderEventTriggerListener> mListener;
};

}  // namespace baselib
