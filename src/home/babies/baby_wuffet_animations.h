#pragma once

#include <string>
#include <string_view>

#include "home/common.h"
#include "presentation/rigs/rig_animation_base.h"

namespace home {

/// All that a baby's rig can do. Its animations have these very names.
enum class BabyAnimations {
  HappyLaugh,
  HappyJump,
  Love,
  SadGuilty,
  Sad,
  WalkFront,
  WalkRight,
  WalkLeft,
  Idle,
  PointRight,
  PointLeft,
  Hatch,
  EatWithBed,
  EatWithBedEnd,
  HappyWithBed,
  IdleWithBed,
  JumpStart,
  FallDown,
  LandOnGround,
  Eat,
  EatEnd,
  EatHappy,
  EatUnhappy,
  EatWatermelon,
  EatLemon,
  EatTaco,
  EatChilli,
  EatWaffle,
  EatIceCream,
  EatCookie,
  EatJelly,
  EatLollipop,
  EatCake,
  EatHappyWithBed,
  EatUnhappyWithBed,
  EatWatermelonWithBed,
  EatLemonWithBed,
  EatTacoWithBed,
  EatChilliWithBed,
  EatWaffleWithBed,
  EatIceCreamWithBed,
  EatCookieWithBed,
  EatJellyWithBed,
  EatLollipopWithBed,
  EatCakeWithBed,
  EatPancakes,
  EatPancakesWithBed,
  EatApple,
  EatAppleWithBed,
  EatMuffin,
  EatMuffinWithBed,
  EatDonut,
  EatDonutWithBed,
  EatPizza,
  EatPizzaWithBed
};

/// Drives a baby's rig: loops, one-shots that call back, and a mood laid over them on a second track.
class BabyWuffetAnimations final : public presentation::RigAnimationBase {
 public:
  static void Describe(Fields<BabyWuffetAnimations>& fields);

  /// Unless it loops, it plays for that many lengths and then calls back. Either way an earlier callback is dropped.
  void PlayAnimation(std::string_view name, bool loop, float durationMultiplier, Callback callback);
  void PlayAnimation(BabyAnimations anim, float durationMultiplier = 1, Callback callback = {});
  void PlayAnimationLoop(BabyAnimations anim);
  /// Idles in its bed, for ever.
  void PlayIdleInBed() { PlayAnimationLoop(BabyAnimations::IdleWithBed); }
  void PlayAnimationOneShot(BabyAnimations anim, BabyAnimations afterAnimation, int durationMultiplier = 1,
                            Callback callback = {});
  /// Idles lovingly for that many lengths.
  void PlayRandomOneShot(int durationMultiplier, Callback callback);
  /// Loops on the second track until the one-shot that is playing ends, so start that one first.
  void PlayAdditionalAnimation(BabyAnimations anim);
  void StopAdditionalAnimation();
  std::string GetAnimationName(BabyAnimations anim) const;

  /// A skin that the rig lacks is logged and changes nothing.
  void SetSkin(std::string_view skinName);
  std::string Skin();
  const Rig& RigData() { return SkeletonAnimation()->Data(); }
  void SetTimeScale(float timeScale) { SkeletonAnimation()->timeScale = timeScale; }

 private:
  Routine CallBackAfter(float seconds);

  Event<> m_cachedCallback;
  Routine m_oneShot;
};

}  // namespace home
