/*
 * Maps the animation enum to names that the scene can set, and plays them on track 0 of the rig. A
 * one-shot runs as a routine that waits out its animation, calls back and then loops a second one.
 * m_isAnimating is both its busy flag and its cancel signal, so the methods that start a loop or
 * another one-shot go through StopOneShot first.
 */
#include "minigames/jumper/jumper_character_animations.h"

#include "minigames/jumper/jumper_one_shot.h"

namespace minigames {

void JumperCharacterAnimations::Describe(Fields<JumperCharacterAnimations>& fields) {
  fields.Optional("idle", &JumperCharacterAnimations::m_idle);
  fields.Optional("jumpLeft", &JumperCharacterAnimations::m_jumpLeft);
  fields.Optional("jumpRight", &JumperCharacterAnimations::m_jumpRight);
  fields.Optional("jumpStraight", &JumperCharacterAnimations::m_jumpStraight);
  fields.Optional("happy", &JumperCharacterAnimations::m_happy);
  fields.Optional("preparingToFall", &JumperCharacterAnimations::m_preparingToFall);
  fields.Optional("falling", &JumperCharacterAnimations::m_falling);
  fields.Optional("fallingFull", &JumperCharacterAnimations::m_fallingFull);
  fields.Optional("surprised", &JumperCharacterAnimations::m_surprised);
}

void JumperCharacterAnimations::Created() { m_skeleton = GetComponent<RigRenderer>(); }

std::string JumperCharacterAnimations::GetAnimString(JumperCharacterAnimation animName) const {
  switch (animName) {
    case JumperCharacterAnimation::Idle:
      return m_idle;
    case JumperCharacterAnimation::JumpLeft:
      return m_jumpLeft;
    case JumperCharacterAnimation::JumpRight:
      return m_jumpRight;
    case JumperCharacterAnimation::JumpStraight:
      return m_jumpStraight;
    case JumperCharacterAnimation::Happy:
      return m_happy;
    case JumperCharacterAnimation::PrepareToFall:
      return m_preparingToFall;
    case JumperCharacterAnimation::Falling:
      return m_falling;
    case JumperCharacterAnimation::FallingFull:
      return m_fallingFull;
    case JumperCharacterAnimation::Surprised:
      return m_surprised;
  }
  // Reached only by a value outside the enum, since each case above returns.
  Log::Error("Animation: {} was not found. Check references of {} component at {}", static_cast<int>(animName),
             "JumperCharacterAnimations", Owner().name);
  return "";
}

// Clears the flag as well as stopping the routine, because a stopped routine no longer reaches the
// line that clears it, and IsAnimating would stay true.
void JumperCharacterAnimations::StopOneShot() {
  m_oneShot.Stop();
  m_isAnimating = false;
}

void JumperCharacterAnimations::PlayAnimationOneShot(JumperCharacterAnimation animName,
                                                     JumperCharacterAnimation afterAnim, Callback callback) {
  StopOneShot();
  m_oneShot = StartRoutine(OneShot(GetAnimString(animName), GetAnimString(afterAnim), std::move(callback)));
}

Routine JumperCharacterAnimations::OneShot(std::string animName, std::string afterAnim, Callback callback) {
  m_isAnimating = true;
  // The flag goes in by reference, so the wait sees it being cleared. An animation that yields no
  // track entry counts as 0 seconds long and ends the wait at its first check.
  co_await PlayedOnce(Renderer(), animName, m_isAnimating);
  // Reads and clears the flag in one step. If it was already false, the play was cut off, and
  // neither the callback nor the loop may follow.
  if (!std::exchange(m_isAnimating, false)) co_return;
  if (callback) callback();
  // Comes after the callback, so it replaces an animation that the callback put on track 0 with
  // PlayAnim.
  Renderer().Tracks().Play(0, afterAnim, true);
}

void JumperCharacterAnimations::PlayAnimationLoop(JumperCharacterAnimation animName) {
  StopOneShot();
  Renderer().Tracks().Play(0, GetAnimString(animName), true);
}

void JumperCharacterAnimations::PlayAnim(JumperCharacterAnimation animName) {
  Renderer().Tracks().Play(0, GetAnimString(animName), false);
}

}  // namespace minigames
