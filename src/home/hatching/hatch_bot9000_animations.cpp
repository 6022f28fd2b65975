/*
 * Turns HatchBotAnimations values and headings into named animations on the rig's tracks.
 * One-shots run in a single stored routine that calls back when the animation's time is up, while
 * loops and moves start at once and report nothing.
 */
#include "home/hatching/hatch_bot9000_animations.h"

#include "core/foundation/yielder.h"
#include "world/character/character_animations.h"

namespace home {

bool HatchBot9000Animations::IsFacingRight(float angle) { return world::CharacterAnimations::IsFacingRight(angle); }

HatchBotAnimations HatchBot9000Animations::GetMoveAnimationByAngle(float angle) {
  if (IsFacingLeft(angle)) return HatchBotAnimations::MoveLeft;
  // No animation exists for driving away, so a heading that is neither left nor right plays
  // MoveDown.
  return IsFacingRight(angle) ? HatchBotAnimations::MoveRight : HatchBotAnimations::MoveDown;
}

std::string HatchBot9000Animations::GetAnimationString(HatchBotAnimations animation) {
  // The range check relies on CollectEgg being first and PowerOn last in the enum; a value added
  // outside them would be refused.
  if (animation >= HatchBotAnimations::CollectEgg && animation <= HatchBotAnimations::PowerOn)
    return std::string(EnumName(animation));
  Log::Error("Animation \" {} \" was not found.", static_cast<int>(animation));
  return {};
}

void HatchBot9000Animations::PlayAnimationLoop(HatchBotAnimations animation, int track) {
  Tracks().Play(track, GetAnimationString(animation), true);
}

void HatchBot9000Animations::PlayAnimationOneShot(HatchBotAnimations animation, Callback callback) {
  m_oneShot.Stop();
  m_oneShot = StartRoutine(OneShot(animation, std::move(callback)));
}

Routine HatchBot9000Animations::OneShot(HatchBotAnimations animation, Callback callback) {
  // The time scale is read once, at the start: a 3-second animation at scale 2 calls back after
  // 1.5 seconds.
  co_await core::Yielder::Wait(Tracks().Play(0, GetAnimationString(animation), false)->Duration() / TimeScale());
  if (callback) callback();
}

void HatchBot9000Animations::PlayMoveAnimation(float angle) {
  const HatchBotAnimations move = GetMoveAnimationByAngle(angle);
  // Path points often share a heading, and restarting the same loop at each would make it jump.
  if (Tracks().CurrentName(0) != GetAnimationString(move)) PlayAnimationLoop(move);
}

void HatchBot9000Animations::OpenDoors() {
  PlayAnimationOneShot(HatchBotAnimations::OpenDoors, [this] { PlayAnimationLoop(HatchBotAnimations::OpenDoorsIdle); });
}

}  // namespace home
