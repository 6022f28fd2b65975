/*
 * Chooses the creature's animations by action and direction and plays them on separate tracks, so
 * that eating and the view from behind can run alongside the body. Face turns a direction into an
 * angle, keeps the side in m_facingDirection and returns the matching name, which mostly goes to
 * PlayAnimation or QueueAnimation. Both of those remove the view from behind, so PlayWalk has to
 * add it last. The speed in Tracks().timeScale stays as last set until another call changes it. A
 * throw's callback waits for the rig's next event, which arrives only after
 * AddInitialAnimationStateEvents.
 */
#include "world/character/character_animations.h"

#include "core/foundation/config.h"
#include "core/sound/sound_interface.h"
#include "engine/base/random.h"
#include "world/character/character.h"

namespace world {
namespace {

using core::Config;

constexpr std::string_view IDLE = "Idle";
constexpr std::string_view FROM_BEHIND = "FromBehind";
constexpr std::string_view COOL = "DressupCool";
constexpr std::array CHEERS = {"DressupApprove02", "DressupHappy01", "DressupCool"};
// Callers choose by index, so the order must hold: 14 is DressupNod and 16 the last.
// PlayDressUpAnimation plays nothing for 0.
constexpr std::array DRESS_UP_ANIMATIONS = {"",
                                            "DressUpApprove",
                                            "DressupBye",
                                            "DressupHappy01",
                                            "DressupHappy02",
                                            "DressupHappy03",
                                            "DressupHappy04",
                                            "DressupIdle01",
                                            "DressupIdle02",
                                            "DressupIdle03",
                                            "DressupIdle04",
                                            "DressupIdle05",
                                            "DressupIdle06",
                                            "DressupIdle07",
                                            "DressupNod",
                                            "DressupApprove02",
                                            "DressupCool"};

constexpr std::string_view RELEASE_BALL_LEFT = "SpawnBallLeft";
constexpr std::string_view RELEASE_BALL_RIGHT = "SpawnBallRight";
// The hand's offset in a throw to the right. A throw to the left negates x, giving (-2, 2.13,
// 0.8).
constexpr float RELEASE_BALL_X = 2;
constexpr float RELEASE_BALL_Y = 2.13f;
constexpr float RELEASE_BALL_Z = 0.8f;
constexpr float SHOOT_TIMESCALE = 2;

/// A direction within so many degrees of towards or away from the viewer is straight.
constexpr float STRAIGHT_ANGLE = 10;

}  // namespace

void CharacterAnimations::Describe(Fields<CharacterAnimations>& fields) {
  fields.Base<RigAnimationBase>();
  fields.Optional("holdingHand", &CharacterAnimations::m_holdingHand);
}

std::shared_ptr<TrackEntry> CharacterAnimations::PlayAnimation(std::string_view animName, bool loop) {
  ShowFromBehind(false);
  return Tracks().Play(BODY_TRACK, animName, loop);
}

void CharacterAnimations::QueueAnimation(std::string_view animationName, bool loop, int playCount) {
  ShowFromBehind(false);
  // A loop is queued once whatever the count, while a playCount of 3 without looping adds three
  // entries.
  for (int i = 0; i < (loop ? 1 : playCount); ++i) Tracks().Queue(BODY_TRACK, animationName, loop);
}

void CharacterAnimations::PlayIdle(bool queued) {
  // Takes effect at once, even when idle is only queued and another animation is still playing.
  Tracks().timeScale = 1;
  if (queued) {
    QueueAnimation(IDLE, true);
  } else {
    PlayAnimation(IDLE, true);
  }
}

void CharacterAnimations::PlayWalk(Vec3 dir) {
  Tracks().timeScale = Config::WUFFET_WALK_ANIM_TIMESCALE;
  // Face must come first, as it sets the m_facingDirection that the last line reads.
  const std::string_view walk = Face(dir, {"Walk", "WalkLeft", "WalkRight"});
  // Steering calls this every frame, and playing the same walk again would keep it at its first
  // frame.
  if (Tracks().CurrentName(BODY_TRACK) != walk) PlayAnimation(walk, true);
  // The viewer looks along +z, so a creature walking straight that way shows its back.
  ShowFromBehind(m_facingDirection == FacingDirection::Straight && dir.z > 0);
}

void CharacterAnimations::PlayRun(Vec3 dir, bool isFast, bool queue) {
  // Set ahead of the early return, so a change between run and fast run alters the speed while the
  // same animation plays on.
  Tracks().timeScale = isFast ? Config::WUFFET_RUNFAST_ANIM_TIMESCALE : Config::WUFFET_RUN_ANIM_TIMESCALE;
  // There is no run for straight ahead, so the one to the right stands in.
  const std::string_view run = Face(dir, {"RunRight", "RunLeft", "RunRight"});
  if (Tracks().CurrentName(BODY_TRACK) == run) return;
  if (queue) {
    QueueAnimation(run, true);
  } else {
    PlayAnimation(run, true);
  }
}

float CharacterAnimations::PlaySquat(Vec3 direction) {
  // One animation serves every direction, so only the side is recorded.
  SetFacingDirection(GetTowardsAngle(direction));
  return PlayAnimation("Squat", false)->Duration();
}

float CharacterAnimations::PlayJump(Vec3 direction) {
  return PlayAnimation(Face(direction, {"PlayRight", "PlayLeft", "PlayRight"}), false)->Duration();
}

void CharacterAnimations::PlayShoot(Vec3 dir, ReleaseCallback callback) {
  // A second shot before the release replaces the callback of the first.
  m_onBallReleaseCallback = std::move(callback);
  Tracks().timeScale = SHOOT_TIMESCALE;
  PlayAnimation(Face(dir, {"AttackBallLeft", "AttackBallLeft", "AttackBallRight"}), false);
}

void CharacterAnimations::PlayPush(Vec3 dir) {
  Tracks().timeScale = 1;
  PlayAnimation(Face(dir, {"DefencePushLeft", "DefencePushLeft", "DefencePushRight"}), false);
}

void CharacterAnimations::PlayEat(Vec3 direction) {
  // On a track of its own, so the walk or idle on the body track goes on. The empty entry queued
  // after it gives the body back once the fruit is eaten.
  Tracks().Play(EATING_TRACK, Face(direction, {"EatFruitMid", "EatFruitLeft", "EatFruitRight"}), false);
  Tracks().QueueEmpty(EATING_TRACK);
}

void CharacterAnimations::PlayPlayIdle() {
  PlayAnimation("PlayIdle", false);
  QueueAnimation(IDLE, true);
}

float CharacterAnimations::PlayCool() { return PlayWithVoice(COOL); }

void CharacterAnimations::PlayCheer() {
  // Must be read before the cheer replaces it. A cheer during WalkLeft returns to WalkLeft, but
  // one during another cheer finds no loop and ends in Idle.
  const std::shared_ptr<TrackEntry> before = Tracks().Current(BODY_TRACK);
  PlayAnimation(Random::Game().Pick(CHEERS), false);
  QueueAnimation(before && before->IsLooping() ? before->Name() : IDLE, true);
}

float CharacterAnimations::PlayDressUpAnimation(int animIndex) {
  if (animIndex < 0 || animIndex >= std::ssize(DRESS_UP_ANIMATIONS)) {
    Log::Error("Tried to play non-existing animation: {}. Total animation count: {}", animIndex,
               DRESS_UP_ANIMATIONS.size());
    return 0;
  }
  return animIndex == 0 ? 0 : PlayWithVoice(DRESS_UP_ANIMATIONS[animIndex]);
}

// The voice is found by the animation's own name, so a VoiceSounds value must match it exactly to
// be heard. Without a match the animation plays silently.
float CharacterAnimations::PlayWithVoice(std::string_view animation) {
  if (const auto voice = ParseEnum<core::VoiceSounds>(animation)) {
    core::SoundInterface::PlaySoundInterrupt(*voice, Character::Transform());
  }
  return PlayAnimation(animation, false)->Duration();
}

void CharacterAnimations::AddInitialAnimationStateEvents() {
  Tracks().OnEvent.Add(this, &CharacterAnimations::HandleEvent);
}

void CharacterAnimations::HandleEvent(const TrackEntry&, const std::string& name) {
  // Emptied before it is called, so it runs at most once, and a callback that starts another shot
  // does not lose the new one.
  const ReleaseCallback release = std::exchange(m_onBallReleaseCallback, nullptr);
  if (!release) return;
  if (name == RELEASE_BALL_LEFT) release({-RELEASE_BALL_X, RELEASE_BALL_Y, RELEASE_BALL_Z});
  if (name == RELEASE_BALL_RIGHT) release({RELEASE_BALL_X, RELEASE_BALL_Y, RELEASE_BALL_Z});
}

void CharacterAnimations::SetSkin(std::shared_ptr<Skin> targetSkin) {
  Skeleton& skeleton = SkeletonAnimation()->GetSkeleton();
  skeleton.SetSkin(std::move(targetSkin));
  skeleton.ResetSlots();
}

// Height is ignored. A direction along +z gives 0, +x gives 90, -x gives -90 and -z gives 180; a
// zero direction gives 0 and so counts as straight.
float CharacterAnimations::GetTowardsAngle(Vec3 dir) { return glm::degrees(std::atan2(dir.x, dir.z)); }

bool CharacterAnimations::IsFacingRight(float angle) {
  // Right runs from 10 to 170 degrees, both included, and left is its mirror image. So 45 is
  // right, -90 is left, and 5 and 175 are both straight.
  return angle >= STRAIGHT_ANGLE && angle <= 180 - STRAIGHT_ANGLE;
}

void CharacterAnimations::SetFacingDirection(float angle) {
  m_facingDirection = IsFacingRight(angle)  ? FacingDirection::Right
                      : IsFacingLeft(angle) ? FacingDirection::Left
                                            : FacingDirection::Straight;
}

void CharacterAnimations::ShowFromBehind(bool isShown) {
  // Checking the track first lets a walk ask for this every frame without restarting the loop.
  const bool isShowing = Tracks().CurrentName(BEHIND_TRACK) == FROM_BEHIND;
  if (isShown && !isShowing) Tracks().Play(BEHIND_TRACK, FROM_BEHIND, true);
  if (!isShown && isShowing) Tracks().Clear(BEHIND_TRACK);
}

// Also changes m_facingDirection, even when the caller goes on to play nothing new. For example,
// (1, 0, 1) gives 45 degrees and picks the name for right, while (0, 0, -1) gives 180 and picks
// the straight one.
std::string_view CharacterAnimations::Face(Vec3 direction, const ByFacing& animations) {
  SetFacingDirection(GetTowardsAngle(direction));
  if (m_facingDirection == FacingDirection::Straight) return animations.straight;
  return m_facingDirection == FacingDirection::Left ? animations.left : animations.right;
}

}  // namespace world
