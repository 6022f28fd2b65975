/*
 * Counts taps on the egg until m_maxCracks is reached, then raises OnHatched. Initialize starts
 * the hopping, takes the sound's interval from it and puts up the hint. Update runs two clocks:
 * m_timer, which holds back taps that come too quickly, and currentTime, which repeats the jump
 * sound in time with the hops.
 */
#include "tutorial/tutorial_egg.h"

#include "core/scene_flow/tutorial_funnel.h"
#include "core/sound/sound_interface.h"
#include "presentation/hints/ui_hint.h"
#include "world/eggs/egg_animations.h"

namespace tutorial {

using core::ActionSounds;
using core::SoundInterface;
using presentation::UIHint;

namespace {

constexpr float HATCH_FX_HEIGHT = 1.5f;
constexpr int TAPS_PER_HINT = 3;

}  // namespace

void TutorialEgg::Describe(Fields<TutorialEgg>& fields) {
  fields.Optional("crackFXPrefab", &TutorialEgg::crackFXPrefab);
  fields.Optional("hatchFXPrefab", &TutorialEgg::hatchFXPrefab);
  fields.Optional("hintTarget", &TutorialEgg::m_hintTarget);
  fields.Optional("eggHatchCamFocus", &TutorialEgg::eggHatchCamFocus);
  fields.Optional("cooldownDuration", &TutorialEgg::m_cooldownDuration);
  fields.Optional("maxCracks", &TutorialEgg::m_maxCracks);
  fields.Optional("UIHintLocation", &TutorialEgg::m_UIHintLocation);
}

void TutorialEgg::Initialize() {
  m_eggAnimations = GetComponentInChildren<world::EggAnimations>();
  if (m_eggAnimations) {
    m_eggAnimations->PlayJump({}, true, false);
    // Read from the rig itself, which is ready before the animation component has started.
    jumpInterval = currentTime = m_eggAnimations->InitJumpDuration();
    if (!m_hintTarget) m_hintTarget = m_eggAnimations->Owner();
  }
  if (!m_hintTarget) m_hintTarget = Owner();
  m_UIHintPrefab = Template<UIHint>::Find(m_UIHintLocation);
  // The hand is optional: without its prefab the egg still cracks and hatches.
  if (!m_UIHintPrefab) return;
  m_UIHint = m_UIHintPrefab.Instantiate({.parent = Owner(), .position = Owner().Position()});
  m_UIHint->Initialize();
  m_UIHint->PlayTap(m_hintTarget, HINT_WAIT, UIHint::ENDLESSLY, TAPS_PER_HINT, 1);
}

void TutorialEgg::Update() {
  m_timer -= Time::Delta();
  // Without a jump to time it by, the sound would play in every frame.
  if (jumpInterval > 0 && currentTime >= jumpInterval) {
    SoundInterface::PlaySoundOneShot(ActionSounds::EggJumpAndShake, Owner());
    currentTime = 0;
  }
  currentTime += Time::Delta();
}

void TutorialEgg::Clicked(const Pointer&) {
  if (m_crack >= m_maxCracks) return;
  if (crackFXPrefab) crackFXPrefab.Instantiate({.position = Owner().Position()});
  SoundInterface::PlayRandomEggTapSound(Owner());
  // Sound and crack effect answer a tap even during the cooldown, but the crack does not count.
  // With a cooldown of 0.5 s, taps at 0, 0.3 and 0.6 s give three sounds and two cracks.
  if (m_timer > 0) return;

  if (m_UIHint) m_UIHint->Reset();
  // With the default of 4, taps one to three go on to SetCrack and the fourth hatches. The count
  // then stays at the maximum, so the check at the top drops later taps and OnHatched is raised
  // once.
  if (++m_crack >= m_maxCracks) {
    if (hatchFXPrefab) hatchFXPrefab.Instantiate({.position = Owner().Position() + UP * HATCH_FX_HEIGHT});
    // Cleared before the event, so handlers of OnHatched already get none from Hint().
    if (const Ref<UIHint> hint = std::exchange(m_UIHint, nullptr)) hint->Destroy();
    OnHatched.Raise();
    core::TutorialFunnel::Track("3_EggHatched");
    return;
  }
  if (m_eggAnimations) m_eggAnimations->SetCrack(m_crack);
  m_timer = m_cooldownDuration;
}

}  // namespace tutorial
