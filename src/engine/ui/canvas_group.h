#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Fades, locks or lets presses through all the UI on and beneath its object. Groups within groups combine.
class CanvasGroup final : public Component {
 public:
  static constexpr int ORDER = ENGINE_ORDER;
  static void Describe(Fields<CanvasGroup>& fields);

  /// What the groups on and above an object come to.
  struct Effect {
    float alpha = 1;
    bool interactable = true;
    bool catchesPointer = true;
  };
  static Effect EffectOn(const Object& object);

  /// At 0 nothing is drawn, but presses are still caught.
  float alpha = 1;
  /// Whether buttons and sliders respond.
  bool interactable = true;
  bool catchesPointer = true;
};

}  // namespace engine
