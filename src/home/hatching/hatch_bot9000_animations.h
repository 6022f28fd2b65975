#pragma once

#include <string>

#include "home/common.h"
#include "presentation/rigs/rig_animation_base.h"

namespace home {

enum class HatchBotAnimations {
  CollectEgg,
  Disappear,
  IncubationInProgress,
  IncubationComplete,
  IncubationAfterAd,
  OpenDoors,
  OpenDoorsIdle,
  MoveDown,
  MoveLeft,
  MoveRight,
  PowerOn,
};

/// Animates the robot, whose rig names its animations as HatchBotAnimations does. Headings are degrees from +z towards
/// +x.
class HatchBot9000Animations final : public presentation::RigAnimationBase {
 public:
  static bool IsFacingLeft(float angle) { return IsFacingRight(-angle); }
  static bool IsFacingRight(float angle);
  static HatchBotAnimations GetMoveAnimationByAngle(float angle);
  static std::string GetAnimationString(HatchBotAnimations animation);

  float TimeScale() { return SkeletonAnimation()->timeScale; }
  void SetTimeScale(float timeScale) { SkeletonAnimation()->timeScale = timeScale; }

  void PlayAnimationLoop(HatchBotAnimations animation, int track = 0);
  /// A one-shot that is still running never calls back.
  void PlayAnimationOneShot(HatchBotAnimations animation, Callback callback);
  void PlayMoveAnimation(float angle);
  void OpenDoors();

 private:
  Routine OneShot(HatchBotAnimations animation, Callback callback);

  Routine m_oneShot;
};

}  // namespace home
