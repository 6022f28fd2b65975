/*
 * Counts taps on the egg inside a robot and ends with a burst and the OnHatch event. BeginHatching
 * has to come first, since taps before it do nothing. Each later tap gives particles and a sound,
 * but only one made at least CRACK_COOLDOWN after the last counted tap deepens the crack.
 */
#include "home/hatching/hatch_bot9000_egg.h"

#include "core/foundation/yielder.h"
#include "core/sound/sound_interface.h"
#include "engine/particles/particle_emitter.h"
#include "home/gifts/home_gifts_manager.h"
#include "world/eggs/egg_animations.h"

namespace home {

namespace {

constexpr Vec3 IN_FRONT{0, 0, -0.2f};
constexpr float HATCH_DELAY = 0.2f;

}  // namespace

void HatchBot9000Egg::Describe(Fields<HatchBot9000Egg>& fields) {
  fields.Base<EggBase>();
  fields.Optional("tapParticles", &HatchBot9000Egg::m_tapParticles);
  fields.Optional("hatchParticles", &HatchBot9000Egg::m_hatchParticles);
}

void HatchBot9000Egg::InitializeInBot() {
  m_animations->PlayIdleNoBasket({}, false);
  m_animations->SetRotation(Vec3(0));
}

void HatchBot9000Egg::BeginHatching(Callback onHatchComplete) {
  OnHatch.Add(std::move(onHatchComplete));
  m_hatchStarted = true;
  HomeGiftsManager::DisableInputEvents();
  OnInteractionStarted.Raise();
}

void HatchBot9000Egg::Update() {
  if (m_hatchStarted) m_currentCrackTime += Time::Delta();
}

void HatchBot9000Egg::TryHatch(Vec3 tapPosition) {
  if (!m_hatchStarted) return;
  ParticleEmitter::PlayOnce(m_tapParticles, {.parent = Owner(), .position = tapPosition + IN_FRONT});
  core::SoundInterface::PlayRandomEggTapSound(Owner());
  if (m_currentCrackTime < CRACK_COOLDOWN) return;
  // Four counted taps set cracks 0 to 3. The fifth finds the counter at 4, so it starts the
  // hatching and still shows crack 4.
  if (m_currentCrack >= MAX_CRACKS_COUNT) Hatch();
  Crack();
}

void HatchBot9000Egg::Hatch() {
  // Clearing the flag makes TryHatch ignore further taps, so the sequence cannot be started twice.
  m_hatchStarted = false;
  StartRoutine(HatchSequence());
}

void HatchBot9000Egg::Crack() {
  m_animations->SetCrack(m_currentCrack++);
  m_currentCrackTime = 0;
}

Routine HatchBot9000Egg::HatchSequence() {
  // Not as a child, which would shrink away with the robot.
  ParticleEmitter::PlayOnce(m_hatchParticles, {.position = Owner().Position() + IN_FRONT});
  co_await core::Yielder::Wait(HATCH_DELAY);
  OnHatch.Raise();
}

}  // namespace home
