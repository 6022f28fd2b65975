/*
 * Takes an egg through its states, such as jailed, unlocked and following, and moves it about.
 * BeginMovement starts each walk or jump as a routine after stopping the one before, so that a
 * single routine moves the egg at a time. Following and walking to a point both repeat Hop, which
 * asks for its landing place only at take-off; Jump flies an arc of its own. In a hop,
 * m_speedFactor scales the charge, the flight and the shadow's tween together.
 */
#include "world/eggs/egg.h"

#include "core/foundation/yielder.h"
#include "core/sound/sound_interface.h"
#include "engine/base/random.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/sphere_collider.h"
#include "engine/tween/tween.h"
#include "presentation/tweens/tween_animator.h"
#include "world/character/character.h"

namespace world {
namespace {

using core::ActionSounds;
using core::SoundInterface;
using core::Yielder;

constexpr float CHARGE_TIME = 0.6f;
constexpr int SHADOW_HOP_PRESET = 0;

constexpr int RING_PLACES = 7;
constexpr float RING_RADIUS = 4;
/// Beyond this the creature has left the egg behind.
constexpr float FAR_DISTANCE = 1.5f * RING_RADIUS;

constexpr float BASE_SPEED = 0.91f;
constexpr float SPEED_PER_SQUARED_DISTANCE = 0.005f;
constexpr float SLOWDOWN_PER_INDEX = 0.6f;
constexpr float SPEED_SPREAD = 0.1f;

constexpr float LAST_HOP_SQUARED_DISTANCE = 10;
constexpr float ARRIVED_SQUARED_DISTANCE = 0.01f;

/// A jump rises by this over the height that it ends at.
constexpr float JUMP_RISE = 3;
constexpr float MAX_JUMP_RISE = 2;
constexpr float LANDING_SOUND_DELAY = 0.1f;

// The places lie 360 / 7, about 51.4, degrees apart, and are worked out from where the creature is
// now, so the ring moves along with it.
Vec3 RingPlace(int place) {
  return Character::Instance()->Position() + FromEuler({0, 360.0f * place / RING_PLACES, 0}) * FORWARD * RING_RADIUS;
}

}  // namespace

void Egg::Describe(Fields<Egg>& fields) {
  fields.Optional("unlockedParticles", &Egg::m_unlockedParticles);
  fields.Required("shadowTweenAnimator", &Egg::m_shadowTweenAnimator);
  fields.Optional("speedFactor", &Egg::m_speedFactor);
  fields.Optional("randomizeSpeed", &Egg::m_randomizeSpeed);
}

void Egg::Initialize() {
  m_animations = GetComponentInChildren<EggAnimations>(Search::All);
  m_animations->PlayIdle({}, true);
  SetSpeedFactor(m_speedFactor);
  // As a trigger it does not block the creature's way: ObstacleSlider ignores triggers.
  GetComponent<SphereCollider>()->SetTrigger(true);
  m_state = EggState::DISABLED;
}

void Egg::InitializeInHatchbot(std::string_view skin) {
  Log::Info("Egg::InitializeInHatchbot(skin name: {})", skin);
  m_animations = GetComponentInChildren<EggAnimations>(Search::All);
  SetSkin(skin);
  m_animations->PlayIdleNoBasket();
  GetComponent<SphereCollider>()->SetEnabled(false);
  m_movement.Stop();
  m_state = EggState::INCUBATING;
}

void Egg::SetToJailed() {
  m_animations->PlayCaged({}, true);
  m_state = EggState::JAILED;
}

void Egg::Unlock(Callback onUnlocked) {
  SoundInterface::PlaySoundOneShot(ActionSounds::EnemyUnlockEgg, Owner());
  m_animations->PlayEscape(Bind(this, [this] { m_animations->PlayIdle({}, true); }));
  // The callback waits for the click that raises OnUnlocked; it does not run at the end of the
  // escape animation.
  OnUnlocked.Add(std::move(onUnlocked));
  Owner().SetParent(nullptr);
  m_state = EggState::UNLOCKED;
}

void Egg::Pressed(const Pointer&) {
  if (m_state == EggState::UNLOCKED) m_hold.Take();
}

// Needs no check of the state, which a click may have changed: without a hold, Release does
// nothing.
void Egg::Released(const Pointer&) { m_hold.Release(); }

void Egg::Clicked(const Pointer&) {
  if (m_state != EggState::UNLOCKED) return;
  const Vec3 position = Owner().Position();
  ParticleEmitter::PlayOnce(m_unlockedParticles, {.position = position});
  // NextPlaceByCharacter keeps the egg's own height, so an egg left above the ground here would
  // follow at that height.
  Owner().SetPosition({position.x, 0, position.z});
  OnUnlocked.Raise();
  BeginMovement(EggState::FOLLOWING, Follow());
}

void Egg::Enabled() {
  if (m_state == EggState::FOLLOWING) BeginMovement(EggState::FOLLOWING, Follow());
}

void Egg::GoToPosition(Vec3 point, Callback onArrived) {
  BeginMovement(EggState::IDLE, HopAllTheWay([point] { return point; }, std::move(onArrived)));
}

void Egg::GoToTargetPosition(Ref<Object> target, Callback onArrived) {
  // Remembers where the target was last, so that the egg still has somewhere to arrive if the
  // target goes away. The target must exist when this is called.
  const auto lastSeen = [target, point = target->Position()]() mutable {
    if (target) point = target->Position();
    return point;
  };
  BeginMovement(EggState::IDLE, HopAllTheWay(lastSeen, std::move(onArrived)));
}

void Egg::JumpToPosition(float time, Vec3 point, Callback onLanded) {
  BeginMovement(EggState::IDLE, Jump(time, point, std::move(onLanded)));
}

void Egg::BeginMovement(EggState state, Routine movement) {
  m_movement.Stop();
  // Jump starts its X and Z tweens without awaiting them, so they are cancelled here as well as
  // the routine.
  Tween::Cancel(this);
  m_state = state;
  m_movement = StartRoutine(std::move(movement));
}

float Egg::ChargeTime() const { return CHARGE_TIME / m_speedFactor; }

// What the charge leaves of the walk step, so that the two add up to one step: 1.2 seconds at
// factor 1.5 give 0.8 - 0.4 = 0.4.
float Egg::FlightTime() const { return m_animations->InitWalkStepDuration() / m_speedFactor - ChargeTime(); }

// Durations change by the old factor over the new one, so m_speedFactor is overwritten only after
// the loop: from 1 to 1.25, a tween of 0.5 becomes 0.4. The factor must not be zero.
void Egg::SetSpeedFactor(float factor) {
  for (int preset = 0; preset < m_shadowTweenAnimator->PresetCount(); ++preset)
    m_shadowTweenAnimator->Preset(preset).duration *= m_speedFactor / factor;
  m_speedFactor = factor;
  m_animations->SetTimeScale(factor);
}

// Moves one place round the ring for each hop, from 6 back to 0. More than 6 units from the
// creature, it takes the place nearest the egg instead, with m_place as the best so far.
Vec3 Egg::NextPlaceByCharacter() {
  const auto distanceTo = [this](Vec3 point) { return glm::distance(point, Owner().Position()); };
  m_place = (m_place + 1) % RING_PLACES;
  if (distanceTo(Character::Instance()->Position()) > FAR_DISTANCE) {
    for (int place = 0; place < RING_PLACES; ++place)
      if (distanceTo(RingPlace(place)) < distanceTo(RingPlace(m_place))) m_place = place;
  }
  const Vec3 point = RingPlace(m_place);
  return {point.x, Owner().Position().y, point.z};
}

Routine Egg::Hop(std::function<Vec3()> landingPlace) {
  m_animations->PlayWalk();
  co_await Yielder::Wait(ChargeTime());
  SoundInterface::PlaySoundOneShot(ActionSounds::EggJump, Owner(), m_speedFactor);
  m_shadowTweenAnimator->PerformTween(SHADOW_HOP_PRESET);
  co_await Tween::Move(this, landingPlace(), FlightTime()).Ease(Ease::OutQuad);
}

Routine Egg::Follow() {
  const std::function<Vec3()> nextPlace = [this] { return NextPlaceByCharacter(); };
  while (true) {
    co_await Hop(nextPlace);
    const float lag = SquaredLength(Character::Instance()->Position() - Owner().Position());
    // For index 0, 4 units away give 0.91 + 0.005 * 16 = 0.99, raised to 1 below, and 10 units
    // give 1.41. Index 1 speeds up only beyond a squared distance of 138, so later eggs trail
    // behind.
    float factor = BASE_SPEED + SPEED_PER_SQUARED_DISTANCE * lag - SLOWDOWN_PER_INDEX * m_index;
    if (m_randomizeSpeed) factor += Random::Game().Range(-SPEED_SPREAD, SPEED_SPREAD);
    SetSpeedFactor(std::max(factor, 1.0f));
  }
}

Routine Egg::HopAllTheWay(std::function<Vec3()> destination, Callback onArrived) {
  // A way of up to about 3.16 units is covered in one hop that lands on the point itself, which
  // lets the loop end; a longer one is cut to JumpDistance.
  const std::function<Vec3()> nextStep = [&] {
    const Vec3 way = destination() - Owner().Position();
    return Owner().Position() +
           (SquaredLength(way) <= LAST_HOP_SQUARED_DISTANCE ? way : Normalized(way) * JumpDistance);
  };
  while (SquaredLength(destination() - Owner().Position()) >= ARRIVED_SQUARED_DISTANCE) co_await Hop(nextStep);
  if (onArrived) onArrived();
}

Routine Egg::Jump(float time, Vec3 point, Callback onLanded) {
  // The time includes the charge and must be longer than it: 1.6 at factor 1 leaves 1.0, half of
  // it up and half down.
  const float flight = time - ChargeTime();
  m_animations->PlayJump();
  co_await Yielder::Wait(ChargeTime());

  SoundInterface::PlaySoundOneShot(ActionSounds::EggJump, Owner());
  Tween::MoveX(this, point.x, flight).Ease(Ease::OutCubic);
  Tween::MoveZ(this, point.z, flight).Ease(Ease::OutCubic);
  // The rise shrinks as the landing place gets higher: 3 / 1 is capped at 2, while a height of 6
  // gives 0.5. Zero is handled apart to avoid dividing by it, and a negative height gives no rise.
  const float rise = point.y == 0 ? MAX_JUMP_RISE : std::clamp(JUMP_RISE / point.y, 0.0f, MAX_JUMP_RISE);
  co_await Tween::MoveY(this, point.y + rise, flight / 2).Ease(Ease::OutSine);
  co_await Tween::MoveY(this, point.y, flight / 2).Ease(Ease::InSine);

  co_await Yielder::Wait(LANDING_SOUND_DELAY);
  SoundInterface::PlaySoundOneShot(ActionSounds::CharacterLandsToTheBoat, Owner());
  if (onLanded) onLanded();
}

}  // namespace world
