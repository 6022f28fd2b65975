#pragma once

#include "presentation/common.h"

namespace presentation {

/// Destroys its object when its time has run out.
/// Kept as part of the game's named set, though no scene places it.
class DestroySelf final : public Component {
 public:
  static void Describe(Fields<DestroySelf>& fields) { fields.Optional("timer", &DestroySelf::timer); }

  /// The seconds left.
  float timer = 1;

 private:
  void Update() override {
    timer -= Time::Delta();
    if (timer <= Time::TOLERANCE) Owner().Destroy();
  }
};

}  // namespace presentation
