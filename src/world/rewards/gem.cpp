/*
 * Takes a diamond from its hop to the wallet. Scatter starts the hop, its end starts the chase,
 * and coming close to the creature, or touching it, calls Collect, which starts the flight to the
 * bar where the diamond is credited. It steers by m_currentState and calls neither Reward's Update
 * nor its Collect, so the base class's flight never runs here. Hop and flight share m_initPos and
 * m_currentTime, which each sets anew at its start.
 */
#include "world/rewards/gem.h"

#include "core/saves/game_data.h"
#include "core/sound/sound_interface.h"
#include "core/wallet/wallet.h"
#include "engine/base/random.h"
#include "engine/particles/particle_emitter.h"
#include "engine/tween/animator.h"
#include "engine/tween/tween.h"
#include "presentation/hud/ui_diamond_bar.h"
#include "world/character/character.h"
#include "world/flattened.h"

namespace world {
namespace {

using core::ActionSounds;
using core::SoundInterface;

// Both limits are squared: 2 means about 1.4 units, and 500 about 22.4.
constexpr float DISTANCE_ERROR_SQR = 2;
constexpr float MAX_DISTANCE_FROM_CHARACTER_SQR = 500;
constexpr float SCATTER_DISTANCE_MIN = 8;
constexpr float SCATTER_DISTANCE_MAX = 12;
constexpr float SCATTER_DISTANCE_HEIGHT_MULTIPLIER = 0.3f;
/// Of the hop's time.
constexpr float RISE_SHARE = 0.3f;

}  // namespace

void Gem::Describe(Fields<Gem>& fields) {
  fields.Optional("collectParticle", &Gem::m_collectParticle);
  fields.Optional("scatterTime", &Gem::m_scatterTime);
}

void Gem::Shower(Vec3 position, int count, const Template<Gem>& gem) {
  for (int i = 0; i < count; ++i) gem.InstantiateAt(position)->Scatter(position);
}

void Gem::Created() {
  Reward::Created();
  m_animator = GetComponentInChildren<Animator>();
}

void Gem::Scatter(Vec3 originObjectPos) {
  SoundInterface::PlaySoundOneShot(ActionSounds::DiamondSpawn, Owner());
  const float distance = Random::Game().Range(SCATTER_DISTANCE_MIN, SCATTER_DISTANCE_MAX);
  m_initPos = Owner().Position();
  m_targetPos = originObjectPos + Random::Game().InsideSphere() * distance;
  m_currentTime = 0;
  m_currentState = GemState::Scattering;

  // A distance of 10 lifts the hop 3 units above its start.
  const float top = m_initPos.y + distance * SCATTER_DISTANCE_HEIGHT_MULTIPLIER;
  // The tweens move only the height, while StepScatter moves the diamond over the ground. With a
  // scatter time of 1 it rises for 0.3 seconds and falls for 0.7, always down to height 0.
  Tween::Sequence({Tween::MoveY(this, top, m_scatterTime * RISE_SHARE).Ease(Ease::OutSine),
                   Tween::MoveY(this, 0, m_scatterTime * (1 - RISE_SHARE)).Ease(Ease::OutBounce)});
}

void Gem::Update() {
  const Ref<Object> character = Character::Transform();
  // Tested in every state, so a diamond can be caught in mid-hop. Collect changes the state, and
  // the switch below then takes the first step of the flight in the same frame.
  if (character && SquaredLength(character->Position() - Owner().Position()) <= DISTANCE_ERROR_SQR) Collect();
  switch (m_currentState) {
    case GemState::Scattering:
      return StepScatter();
    case GemState::ChasingCharacter:
      return ChaseCharacter(MAX_DISTANCE_FROM_CHARACTER_SQR);
    case GemState::TravellingToBar:
      return StepToBar();
    case GemState::None:
      return;
  }
}

void Gem::StepScatter() {
  m_currentTime += Time::Delta();
  // A scatter time of zero ends the hop at once instead of dividing by zero.
  const float share = m_scatterTime > 0 ? m_currentTime / m_scatterTime : 1;
  Owner().SetPosition(Flattened(Lerp(m_initPos, m_targetPos, share)) + UP * Owner().Position().y);
  if (share >= 1) BeginChasingCharacter();
}

void Gem::Collect() {
  // Update calls this in each frame the creature is near, so only the first call may count.
  if (std::exchange(m_isCollected, true)) return;
  // A trigger contact has already raised OnCollect before it gets here; nearness alone has not.
  if (!m_wasReported) ReportThatIsBeingCollected();

  m_currentTime = 0;
  m_initPos = Owner().Position();
  m_currentState = GemState::TravellingToBar;
  // One that is caught in mid-hop would otherwise be pulled back to the ground.
  Tween::Cancel(this);
  // Must follow the cancel, which would stop this shrinking too.
  Tween::Scale(this, 0, FLIGHT_DURATION).Ease(Ease::OutCubic);

  core::GameData::SaveCharacter();
  if (m_animator) m_animator->SetTrigger("Collected");
  ParticleEmitter::PlayOnce(m_collectParticle, {.position = m_initPos});
  SoundInterface::PlaySoundOneShot(ActionSounds::DiamondCollect, Owner());
}

void Gem::StepToBar() {
  m_currentTime += Time::Delta();
  if (m_currentTime >= FLIGHT_DURATION - Time::TOLERANCE) {
    Owner().Destroy();
    core::Wallet::Instance()->AddDiamonds(1);
    // The save as it was taken held the balance without it; diamonds taken together would all be lost with the game.
    core::GameData::SaveCharacter();
  } else if (const auto bar = presentation::UIDiamondBar::Instance()) {
    // The bar's place is read each frame, so the flight follows it if it moves. Without a bar the
    // diamond stays where it is and is still credited when the time is up.
    Owner().SetPosition(Lerp(m_initPos, bar->WorldPosition(), m_currentTime / FLIGHT_DURATION));
  }
}

}  // namespace world
