/*
 * Turns a lock's state into an animation on track 0 of its rig, so each state takes the place of
 * the one before.
 */
#include "world/locks/key_lock_animations.h"

namespace world {

void KeyLockAnimations::Describe(Fields<KeyLockAnimations>& fields) {
  fields.Base<RigAnimationBase>();
  fields.Optional("idle", &KeyLockAnimations::m_idle);
  fields.Optional("notEnough", &KeyLockAnimations::m_notEnough);
  fields.Optional("unlock", &KeyLockAnimations::m_unlock);
}

void KeyLockAnimations::Play(KeyLockAnimation animation) {
  switch (animation) {
    case KeyLockAnimation::None:
      // None has no animation of its own, so the track is emptied.
      Tracks().Clear(0);
      break;
    case KeyLockAnimation::Idle:
      Tracks().Play(0, m_idle, true);
      break;
    case KeyLockAnimation::NotEnough:
      // Plays once; nothing here returns to Idle afterwards, so the caller has to ask for it.
      Tracks().Play(0, m_notEnough, false);
      break;
    case KeyLockAnimation::Unlock:
      Tracks().Play(0, m_unlock, false);
      break;
  }
}

}  // namespace world
