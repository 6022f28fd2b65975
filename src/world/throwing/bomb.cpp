/*
 * Lobs a bomb along an arc and blows it up on contact with a passage. Throw starts the sideways
 * tweens and the Leap routine over the same number of seconds, while LateUpdate fits the shadow to
 * the height for as long as Leap marks the bomb as travelling. Explode is hooked to the trigger
 * event alone, so a bomb that touches no passage lands without running the callback.
 */
#include "world/throwing/bomb.h"

#include "core/contacts/collider_events.h"
#include "core/sound/sound_interface.h"
#include "engine/particles/particle_emitter.h"
#include "engine/tween/tween.h"
#include "world/character/character.h"
#include "world/flattened.h"
#include "world/gifts/island_gift_box.h"
#include "world/passages/destructible_passage.h"

namespace world {

namespace {

constexpr float VELOCITY = 25;
constexpr float DISTANCE_HEIGHT_MULTIPLIER = 0.2f;
constexpr float MAX_DISTANCE_FROM_GROUND = 8;
constexpr float SMALLEST_SHADOW = 0.1f;

}  // namespace

void Bomb::Describe(Fields<Bomb>& fields) {
  fields.Optional("explodeParticles", &Bomb::m_explodeParticles);
  fields.Required("colEvents", &Bomb::m_colEvents);
  fields.Required("bombShadow", &Bomb::m_bombShadow);
}

void Bomb::Throw(Vec3 targetPos, Callback onBombExploded) {
  OnBombExploded.Clear();
  OnBombExploded.Add(std::move(onBombExploded));
  core::SoundInterface::PlaySoundOneShot(core::ActionSounds::BombThrow);
  m_colEvents->RegisterTriggerEvent<DestructiblePassage>(core::TriggerEvent::TriggerEnter, this, &Bomb::Explode);

  // A throw over 20 units takes 0.8 seconds and asks for a rise of 4.
  const float distance = glm::distance(Owner().Position(), targetPos);
  const float seconds = distance / VELOCITY;
  Tween::MoveX(this, targetPos.x, seconds);
  Tween::MoveZ(this, targetPos.z, seconds);
  StartRoutine(Leap(distance * DISTANCE_HEIGHT_MULTIPLIER, seconds));
}

Routine Bomb::Leap(float rise, float seconds) {
  const float start = Owner().Position().y;
  m_isTravelling = true;
  // The cap limits the height, not the rise: with a rise of 4, a start at 1 peaks at 5, but a
  // start at 6 peaks at 8. The second half returns to the starting height, whatever the height of
  // the target.
  co_await Tween::MoveY(this, std::min(MAX_DISTANCE_FROM_GROUND, start + rise), seconds / 2).Ease(Ease::OutSine);
  co_await Tween::MoveY(this, start, seconds / 2).Ease(Ease::InSine);
  m_isTravelling = false;
}

void Bomb::LateUpdate() {
  if (!m_isTravelling) return;
  const Vec3 position = Owner().Position();
  m_bombShadow->SetLocalScale(Lerp(1.0f, SMALLEST_SHADOW, position.y / MAX_DISTANCE_FROM_GROUND));
  m_bombShadow->SetPosition(Flattened(position));
}

void Bomb::Explode() {
  // The bomb outlives the blast while its particles play, so the events go first to keep a second
  // contact from exploding it again.
  EraseTriggerEvents();
  if (m_explodeParticles) {
    m_explodeParticles->Play();
    Owner().DestroyAfter(m_explodeParticles->duration);
  } else {
    Owner().Destroy();
  }
  OnBombExploded.Raise();
}

void Bomb::AppearInBag(Ref<Object> parent, bool isVisible) {
  if (const auto character = Character::Instance()) character->UnlockMovementStrict<IslandGiftBox>();
  Character::AnimateItemAddToBackpack();
  if (isVisible) {
    Owner().SetParent(parent);
  } else {
    Owner().Destroy();
  }
}

void Bomb::EraseTriggerEvents() { m_colEvents->ClearEvents(); }

}  // namespace world
