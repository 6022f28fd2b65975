#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "presentation/rigs/rig_animation_base.h"
#include "world/common.h"

namespace world {

/// Plays an egg's animations, and shows its skin and its cracks.
class EggAnimations final : public presentation::RigAnimationBase {
 public:
  static void Describe(Fields<EggAnimations>& fields);

  /// The callback replaces any that is pending, and runs when an animation that does not loop has ended. With
  /// resumeLoop the egg then returns to the loop that it was playing.
  void PlayIdleNoBasket(Callback onAnimationComplete = {}, bool loop = false, bool resumeLoop = false);
  void PlayIdle(Callback onAnimationComplete = {}, bool loop = false, bool resumeLoop = false);
  void PlayCaged(Callback onAnimationComplete = {}, bool loop = false, bool resumeLoop = false);
  void PlayEscape(Callback onAnimationComplete = {}, bool loop = false, bool resumeLoop = false);
  void PlayWalk(Callback onAnimationComplete = {}, bool loop = false, bool resumeLoop = false);
  void PlayStop(Callback onAnimationComplete = {}, bool loop = false, bool resumeLoop = false);
  void PlayJump(Callback onAnimationComplete = {}, bool loop = false, bool resumeLoop = false);
  void PlayAnimationSimple(std::string_view name, bool loop);
  void PlayAnimationOneShot(std::string_view name, bool loop);

  void SetTimeScale(float timeScale) { SkeletonAnimation()->timeScale = timeScale; }
  /// A stage from 0 to 3.
  void SetCrack(int index);
  void SetRotation(Vec3 eulers) { Owner().SetEuler(eulers); }
  std::string CurrentSkin();
  void SetCurrentSkin(std::string_view name);
  float InitWalkStepDuration() { return DurationOf(m_eggWalk); }
  float InitJumpDuration() { return DurationOf(m_jump); }

  void Started() override;

 private:
  void Play(std::string_view name, Callback onAnimationComplete, bool loop, bool resumeLoop);
  Routine CallBackAfter(float seconds);

  std::string m_escape = "Escape";
  std::string m_idle = "Idle";
  std::string m_caged = "Caged";
  std::string m_eggWalk = "Walk";
  std::string m_stop = "Stop";
  std::string m_jump = "Jump";
  std::string m_idleNoBasket = "IdleNoBasket";
  std::string m_cracksSlot = "cracks";
  std::vector<std::string> m_crackAttachments{"crack0", "crack1", "crack2", "crack3"};

  Callback m_cachedAnimCallback;
  Routine m_cachedCallbackRoutine;
};

}  // namespace world
