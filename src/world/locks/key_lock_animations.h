/*
 * Names the states a key lock's rig can show and the component that plays them.
 */
#pragma once

#include <string>

#include "presentation/rigs/rig_animation_base.h"
#include "world/common.h"

namespace world {

enum class KeyLockAnimation { None, Idle, NotEnough, Unlock };

/// Animates a key lock's rig.
class KeyLockAnimations final : public presentation::RigAnimationBase {
 public:
  static void Describe(Fields<KeyLockAnimations>& fields);

  void Play(KeyLockAnimation animation);

 private:
  // Defaults that scene data may replace; each must name an animation in the rig.
  std::string m_idle = "Idle";
  std::string m_notEnough = "NotEnough";
  std::string m_unlock = "Unlock";
};

}  // namespace world
