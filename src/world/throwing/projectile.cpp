/*
 * Flies a ball along a timed arc that ends on landing or on touching the target type. Throw works
 * out the duration and the arc height once; Update then moves the ball over the ground by time and
 * lifts it by the curve, while TriggerEntered checks contacts. Both endings clear m_isFlying
 * first, which stops Update and turns away later contacts, so one throw starts Vanish at most
 * once.
 */
#include "world/throwing/projectile.h"

#include "core/foundation/yielder.h"
#include "core/sound/sound_interface.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "world/flattened.h"

namespace world {
namespace {

using core::ActionSounds;
using core::SoundInterface;

constexpr float INIT_THROW_VELOCITY = 20;
constexpr float MIN_REACH_TIME = 0.1f;
constexpr float MAX_REACH_TIME = 4;
constexpr float MAX_ANGLE = 60;
constexpr float GRAVITY = 9.8f;
constexpr float HIT_TARGET_PARTICLE_SCALE = 3;

}  // namespace

void Projectile::Describe(Fields<Projectile>& fields) {
  fields.Required("heightReachCurve", &Projectile::m_heightReachCurve);
  fields.Optional("destroyParticles", &Projectile::m_destroyParticles);
  fields.Optional("hitTargetParticles", &Projectile::m_hitTargetParticles);
  fields.Optional("shadow", &Projectile::m_shadow);
  fields.Optional("velocityMultiplier", &Projectile::m_velocityMultiplier);
}

void Projectile::Created() { m_projectileSR = GetComponentInChildren<Sprite>(); }

void Projectile::SetProjectileSprite(Picture targetSprite) {
  if (targetSprite) m_projectileSR->picture = std::move(targetSprite);
}

void Projectile::Throw(const std::type_info& targetType, Vec3 target, Callback onHit, bool destroyOnLand) {
  OnTargetHit.Add(std::move(onHit));
  // A multiplier of zero would divide by zero in the travel time and in the arc height.
  if (m_velocityMultiplier == 0) m_velocityMultiplier = 1;
  m_targetType = &targetType;
  m_targetPositionPlane = Flattened(target);
  m_initialPlanePoint = Flattened(Owner().Position());
  m_initialHeight = Owner().Position().y;

  const float speed = m_velocityMultiplier * INIT_THROW_VELOCITY;
  const float distance = glm::distance(m_initialPlanePoint, m_targetPositionPlane);
  // With a multiplier of 1, 30 units take 1.5 seconds, which gives an angle of 22.5 degrees and an
  // arc height of about 6. 100 units would take 5 seconds but are cut to 4, so that ball covers
  // the ground at 25 instead of 20.
  m_timeToReachTarget = std::clamp(distance / speed, MIN_REACH_TIME, MAX_REACH_TIME);
  const float angle = MAX_ANGLE * std::min(1.0f, m_timeToReachTarget / MAX_REACH_TIME * m_velocityMultiplier);
  const float riseSpeed = speed * std::sin(glm::radians(angle));
  m_maxAdditiveHeight = riseSpeed * riseSpeed / (m_velocityMultiplier * GRAVITY);

  m_destroyOnLanding = destroyOnLand;
  SetFlying(true);
  SoundInterface::PlaySoundOneShot(ActionSounds::EnemyThrowBall, Owner());
}

void Projectile::Update() {
  if (!m_isFlying) return;
  m_currentTime += Time::Delta();
  const float whole = glm::distance(m_initialPlanePoint, m_targetPositionPlane);
  const float left = glm::distance(Flattened(Owner().Position()), m_targetPositionPlane);
  // The share is measured from where the last frame left the ball: with 10 units in whole and 4
  // left it is 0.6. A throw onto its own spot has no distance to divide by and counts as arrived.
  const float height = m_heightReachCurve.Evaluate(whole > 0 ? 1 - left / whole : 1);
  const Vec3 ground = Lerp(m_initialPlanePoint, m_targetPositionPlane, m_currentTime / m_timeToReachTarget);
  // The launch height is added throughout, so a curve that ends at zero brings the ball back to
  // that height, not to the target's.
  Owner().SetPosition(ground + UP * (height * m_maxAdditiveHeight + m_initialHeight));
  if (m_shadow) m_shadow->SetPosition(ground);

  if (m_currentTime < m_timeToReachTarget - Time::TOLERANCE) return;
  SetFlying(false);
  if (m_destroyOnLanding) StartRoutine(Vanish());
}

void Projectile::TriggerEntered(Collider& other) {
  if (!m_isFlying) return Log::Info("Projectile hit the object \"{}\" while stuck!", other.Owner().name);
  // typeid gives the dynamic type here, so a class derived from the target type does not match.
  const auto isTarget = [this](const Component* component) { return typeid(*component) == *m_targetType; };
  if (std::ranges::none_of(other.Owner().Components(), isTarget)) return;

  SetFlying(false);
  SoundInterface::PlaySoundOneShot(ActionSounds::EnemyHitBall);
  OnTargetHit.Raise();
  if (const auto burst = ParticleEmitter::PlayOnce(m_hitTargetParticles, {.position = Owner().Position()})) {
    burst->Owner().SetLocalScale(burst->Owner().LocalScale() * HIT_TARGET_PARTICLE_SCALE);
  }
  StartRoutine(Vanish());
}

void Projectile::SetFlying(bool isFlying) {
  m_isFlying = isFlying;
  if (m_shadow) m_shadow->SetActive(isFlying);
}

Routine Projectile::Vanish() {
  // The ball disappears at once, but its object has to stay until the particles have played. Its
  // collider goes off meanwhile, so that the unseen ball touches nothing.
  m_projectileSR->color.a = 0;
  if (m_destroyParticles) {
    GetComponent<Collider>()->SetEnabled(false);
    m_destroyParticles->Play();
    co_await core::Yielder::Wait(m_destroyParticles->duration);
  }
  Owner().Destroy();
}

}  // namespace world
