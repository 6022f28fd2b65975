/*
 * Clears the rocks from a passage in one of two ways. SetState opens it from outside, at once on
 * load and with a fade otherwise, while a Bomb entering the trigger runs Explode, which tells the
 * unlock handler and then plays the blast and the fade. Both ways end with the blocking object
 * inactive.
 */
#include "world/passages/destructible_passage.h"

#include "core/contacts/collider_events.h"
#include "core/sound/sound_interface.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "world/throwing/bomb.h"

namespace world {
namespace {

using core::HomeAreaAccessState;

constexpr float FADE_DURATION = 1;
constexpr float BANG_DELAY = 0.2f;

Routine PlayBang() {
  co_await Seconds(BANG_DELAY);
  core::SoundInterface::PlaySoundOneShot(core::ActionSounds::BombExplode);
}

}  // namespace

void DestructiblePassage::Describe(Fields<DestructiblePassage>& fields) {
  fields.Required("type", &DestructiblePassage::type);
  fields.Required("blockingObject", &DestructiblePassage::m_blockingObject);
  fields.Required("colEvents", &DestructiblePassage::m_colEvents);
  fields.Optional("explodeParticles", &DestructiblePassage::m_explodeParticles);
  fields.Optional("attentionParticles", &DestructiblePassage::m_attentionParticles);
}

void DestructiblePassage::Created() {
  // Gathered once, so sprites added to the blocking object later would not fade.
  m_rockRenderers = m_blockingObject->GetComponentsInChildren<Sprite>(Search::All);
  m_colEvents->RegisterTriggerEvent<Bomb>(core::TriggerEvent::TriggerEnter, this, &DestructiblePassage::Explode);
}

void DestructiblePassage::Destroyed() {
  // The collider's object may be gone before this one. If it is still there, its events must not
  // go on calling a destroyed passage.
  if (m_colEvents) m_colEvents->ClearEvents();
}

void DestructiblePassage::SetState(HomeAreaAccessState state, UnlockHandler onUnlock, bool onLoad) {
  // A passage starts as Disabled, so a first call with Disabled changes nothing, and a repeated
  // Enabled keeps the handler it already has.
  if (state == m_currentState) return;
  switch (state) {
    case HomeAreaAccessState::Open:
      if (onLoad) {
        m_blockingObject->SetActive(false);
      } else {
        StartRoutine(FadeRocks());
      }
      break;
    case HomeAreaAccessState::Enabled:
      m_onUnlock = std::move(onUnlock);
      m_canExplode = true;
      // The bomb is checked only at this moment; picking one up later does not start the particles
      // from here.
      if (m_attentionParticles && IsCarryingBombFor(type)) m_attentionParticles->Play();
      break;
    case HomeAreaAccessState::Disabled:
      m_canExplode = false;
      break;
  }
  m_currentState = state;
}

void DestructiblePassage::Explode() {
  if (m_onUnlock) m_onUnlock(type);
  for (const Ref<ParticleEmitter>& effect : m_explodeParticles) effect->Play();
  StartRoutine(PlayBang());
  StartRoutine(FadeRocks());
}

Routine DestructiblePassage::FadeRocks() {
  if (m_attentionParticles) m_attentionParticles->Stop();
  for (const Ref<Sprite>& rock : m_rockRenderers) Tween::Fade(rock, 0, FADE_DURATION);
  // Waits as long as the fade lasts, since switching the object off sooner would cut it short.
  co_await Seconds(FADE_DURATION);
  m_blockingObject->SetActive(false);
}

}  // namespace world
