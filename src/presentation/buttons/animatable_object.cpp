/*
 * Answers a touch or a tap with a sound and an animation. Created picks the object to move,
 * Started checks the needed components and records the rest pose, and React then plays the sound
 * and calls Animate. Swing and Pulsate both work from that recorded pose over several frames and
 * end on it.
 */
#include "presentation/buttons/animatable_object.h"

#include "core/sound/sound_interface.h"
#include "engine/physics/collider.h"
#include "presentation/tweens/tween_animator.h"

namespace presentation {

namespace {

// The square of about 0.14, as it is compared with a squared length.
constexpr float SCALE_REACHED_SQUARED = 0.02f;
/// Two rotations whose product is this close to 1 are a sixth of a degree apart.
constexpr float SAME_ROTATION = 1 - 1e-6f;

}  // namespace

void AnimatableObject::Describe(Fields<AnimatableObject>& fields) {
  fields.Optional("animationType", &AnimatableObject::m_animationType);
  fields.Optional("triggerType", &AnimatableObject::m_triggerType);
  fields.Optional("selfTarget", &AnimatableObject::m_selfTarget);
  // Must be above 0 for swings and pulses, whose loops advance by it.
  fields.Optional("animationSpeed", &AnimatableObject::m_animationSpeed);
  fields.Optional("swingAngle", &AnimatableObject::m_swingAngle);
  fields.Optional("swingCount", &AnimatableObject::m_swingCount);
  fields.Optional("pulsateCount", &AnimatableObject::m_pulsateCount);
  fields.Optional("targetScale", &AnimatableObject::m_targetScale);
}

void AnimatableObject::Created() {
  m_targetTransform = m_selfTarget || Owner().ChildCount() == 0 ? Owner() : Owner().Child(0);
}

void AnimatableObject::Started() {
  m_canPlayAnim = Prepare();
  m_initialScale = m_targetTransform->LocalScale();
  m_initialRotation = m_targetTransform->Euler();
}

// Tells whether React may act. Type None needs no collider and still lets the sound play; the
// others need one, and CustomTween a TweenAnimator too, which Animate uses without a check.
bool AnimatableObject::Prepare() {
  if (m_animationType == AnimationType::None) return true;
  const Ref<Collider> collider = GetComponent<Collider>();
  if (!collider) return false;
  collider->SetTrigger(true);
  m_tweenAnimator = GetComponent<TweenAnimator>();
  return m_animationType != AnimationType::CustomTween || m_tweenAnimator;
}

void AnimatableObject::Pressed(const Pointer&) {
  if (m_triggerType != AnimationTrigger::Touch) React();
}

void AnimatableObject::TriggerEntered(Collider&) {
  if (m_triggerType != AnimationTrigger::Click) React();
}

void AnimatableObject::React() {
  if (!m_canPlayAnim) return;
  core::SoundInterface::PlayRandomBushTreeSound(Owner());
  Animate();
}

void AnimatableObject::Animate() {
  if (m_animationType == AnimationType::Swing) StartRoutine(Swing());
  if (m_animationType == AnimationType::Pulsate) StartRoutine(Pulsate());
  if (m_animationType == AnimationType::CustomTween) m_tweenAnimator->PerformTween(0);
}

Routine AnimatableObject::Swing() {
  const Quat rest = FromEuler(m_initialRotation);
  // Starts from rest even if an earlier swing has left the object tilted.
  m_targetTransform->SetRotation(rest);
  for (int swing = 0; swing < m_swingCount; ++swing) {
    co_await RotateTo(FromEuler({m_initialRotation.x, m_initialRotation.y, -m_swingAngle}));
    co_await RotateTo(FromEuler({m_initialRotation.x, m_initialRotation.y, m_swingAngle}));
    co_await RotateTo(rest);
  }
}

Routine AnimatableObject::RotateTo(Quat target) {
  // Ending at a fraction of 1 as well keeps two swings that pull opposite ways from undoing each other for ever.
  float fraction = 0;
  // The absolute value is needed because a quaternion and its negative are the same rotation.
  while (fraction < 1 && std::abs(glm::dot(m_targetTransform->Rotation(), target)) < SAME_ROTATION) {
    fraction += Time::Delta() * m_animationSpeed;
    // Each step starts from the current rotation and covers a growing fraction of what is left:
    // fractions 0.1, 0.2 and 0.3 leave 0.9, then 0.72, then 0.504 of the angle.
    m_targetTransform->SetRotation(glm::slerp(m_targetTransform->Rotation(), target, Clamp01(fraction)));
    co_await NextFrame();
  }
  m_targetTransform->SetRotation(target);
}

Routine AnimatableObject::Pulsate() {
  Vec3 scale = m_initialScale;
  m_targetTransform->SetLocalScale(scale);
  for (int pulse = 0; pulse < m_pulsateCount; ++pulse) {
    for (const Vec3 aim : {m_targetScale, m_initialScale}) {
      // Stops within about 0.14 of the aim. Going from 1 to 1.1 on one axis gives 0.01, under the
      // limit, so nothing moves.
      while (SquaredLength(aim - scale) > SCALE_REACHED_SQUARED) {
        scale = MoveTowards(scale, aim, m_animationSpeed * Time::Delta());
        m_targetTransform->SetLocalScale(scale);
        co_await NextFrame();
      }
    }
    // Closes the gap that the loop leaves.
    m_targetTransform->SetLocalScale(m_initialScale);
  }
}

}  // namespace presentation
