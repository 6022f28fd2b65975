#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "presentation/rigs/rig_animation_base.h"
#include "world/common.h"

namespace world {

enum class FacingDirection { Straight, Left, Right };

/// Plays the creature's animations by what it does and which way it goes. The tutorial's creature and the wardrobe's
/// mannequin use it too. Operations that give a float give the length of what they started, in seconds.
class CharacterAnimations final : public presentation::RigAnimationBase {
 public:
  /// Beneath the body: the creature seen from behind, while it walks away from the viewer.
  static constexpr int BEHIND_TRACK = 0;
  static constexpr int BODY_TRACK = 1;
  static constexpr int EATING_TRACK = 2;
  static constexpr int BASKET_TRACK = 3;
  static void Describe(Fields<CharacterAnimations>& fields);

  /// Gets the hand's offset from the creature.
  using ReleaseCallback = std::function<void(Vec3 offset)>;

  std::shared_ptr<TrackEntry> PlayAnimation(std::string_view animName, bool loop);
  /// Without looping it is queued `playCount` times.
  void QueueAnimation(std::string_view animationName, bool loop, int playCount = 1);

  void PlayIdle(bool queued = false);
  void PlayWalk(Vec3 dir);
  void PlayRun(Vec3 dir, bool isFast, bool queue = false);
  float PlaySquat(Vec3 direction);
  float PlayJump(Vec3 direction);
  /// The callback runs as the hand lets go, unless any other event of the rig comes first.
  void PlayShoot(Vec3 dir, ReleaseCallback callback);
  void PlayPush(Vec3 dir);
  void PlayEat(Vec3 direction);
  void PlayPlayIdle();
  float PlayCool();
  /// One of three happy moods, after which it goes back to the loop that it was in.
  void PlayCheer();
  /// One of the wardrobe's moods, with its voice; 0 is none.
  float PlayDressUpAnimation(int animIndex);

  /// Throws need this once.
  void AddInitialAnimationStateEvents();
  void SetSkin(std::shared_ptr<Skin> targetSkin);
  /// The whole rig's speed, on top of that of each animation.
  void SetTimeScale(float timeScale) { SkeletonAnimation()->timeScale = timeScale; }

  const Rig& SkeletonData() { return SkeletonAnimation()->Data(); }
  std::shared_ptr<Skin> CurrentSkin() { return SkeletonAnimation()->GetSkeleton().CurrentSkin(); }
  /// The object that follows the holding hand, or none.
  Ref<Object> HandPosition() const { return m_holdingHand; }

  /// 0 is away from the viewer, 90 to the right.
  static float GetTowardsAngle(Vec3 dir);
  static bool IsFacingStraight(float angle) { return !IsFacingRight(angle) && !IsFacingLeft(angle); }
  static bool IsFacingRight(float angle);
  static bool IsFacingLeft(float angle) { return IsFacingRight(-angle); }
  void SetFacingDirection(float angle);
  void ShowFromBehind(bool isShown);

 private:
  /// An animation for each FacingDirection.
  struct ByFacing {
    std::string_view straight, left, right;
  };

  std::string_view Face(Vec3 direction, const ByFacing& animations);
  float PlayWithVoice(std::string_view animation);
  void HandleEvent(const TrackEntry& entry, const std::string& name);

  Ref<Object> m_holdingHand;

  FacingDirection m_facingDirection = FacingDirection::Straight;
  ReleaseCallback m_onBallReleaseCallback;
};

}  // namespace world
