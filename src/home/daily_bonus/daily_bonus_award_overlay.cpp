/*
 * Runs the showing of a claimed creature as one routine, from the darkening of the screen to the
 * exit. ShowAward picks the skin and starts Present, which waits for the gathering particles, pops
 * the creature up and then lets it stand. Finish ends the showing, called by Present when the time
 * is up or by a tap once m_isAwardIdle is set. OnAwardConfirmed follows when the veil has faded.
 */
#include "home/daily_bonus/daily_bonus_award_overlay.h"

#include "core/sound/sound_interface.h"
#include "engine/particles/particle_emitter.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "presentation/effects/god_rays.h"
#include "presentation/effects/vacuum_particles.h"
#include "presentation/hud/transparent_overlay.h"
#include "presentation/rigs/skeleton_graphics_custom.h"
#include "presentation/tweens/tween_animator.h"

namespace home {

using presentation::TransparentOverlay;

namespace {

constexpr float DARKNESS = 0.6f;
constexpr float FADE_IN_TIME = 0.5f;
constexpr float FADE_OUT_TIME = 0.4f;
constexpr float POP_TIME = 0.5f;
/// A tap does not yet send the creature away.
constexpr float ENTRANCE_TIME = 1;
// Counted from the end of the entrance, so an award that nobody taps starts to leave 3.5 seconds
// after it pops up.
constexpr float SHOW_OVERLAY_DURATION = 2.5f;

}  // namespace

void DailyBonusAwardOverlay::Describe(Fields<DailyBonusAwardOverlay>& fields) {
  fields.Required("blackOverlayImage", &DailyBonusAwardOverlay::m_blackOverlayImage);
  fields.Required("skeletonGraphic", &DailyBonusAwardOverlay::m_skeletonGraphic);
  fields.Required("godRaysAnimator", &DailyBonusAwardOverlay::m_godRaysAnimator);
  fields.Required("warmingUpParticles", &DailyBonusAwardOverlay::m_warmingUpParticles);
  fields.Required("appearParticles", &DailyBonusAwardOverlay::m_appearParticles);
  fields.Required("sparkles", &DailyBonusAwardOverlay::m_sparkles);
}

void DailyBonusAwardOverlay::Created() {
  Object& creature = m_skeletonGraphic->Owner();
  // Read before the scale goes to zero, as this is the size to which Present grows the creature.
  m_creatureScale = creature.LocalScale();
  creature.SetLocalScale(0);
  creature.SetActive(true);
  m_godRaysAnimator->Owner().SetLocalScale(0);
}

void DailyBonusAwardOverlay::Update() {
  if (m_areRaysTurning) presentation::TurnGodRays(m_godRaysAnimator->Owner());
}

void DailyBonusAwardOverlay::ShowAward(std::string_view targetSkin) {
  if (m_skeletonGraphic->Data().FindSkin(targetSkin)) m_skeletonGraphic->ShowSkin(targetSkin);
  m_showing = StartRoutine(Present());
}

Routine DailyBonusAwardOverlay::Present() {
  core::SoundInterface::PlaySoundInterrupt(core::UISounds::TakeDailyBonus);
  TransparentOverlay::FadeVeil(*m_blackOverlayImage, DARKNESS, FADE_IN_TIME);
  // The particles' callback shares the flag, which therefore stays valid for it even if the
  // routine has been stopped and its locals are gone.
  const auto haveGathered = std::make_shared<bool>(false);
  m_warmingUpParticles->EmitParticles([haveGathered] { *haveGathered = true; });
  co_await Until([haveGathered] { return *haveGathered; });

  m_appearParticles->Play();
  m_sparkles->Play();
  m_godRaysAnimator->PerformTween(presentation::RAYS_APPEAR_INDEX);
  m_areRaysTurning = true;
  Tween::Scale(m_skeletonGraphic, m_creatureScale, POP_TIME).Ease(Ease::OutBack);
  co_await Seconds(ENTRANCE_TIME);

  m_isAwardIdle = true;
  co_await Seconds(SHOW_OVERLAY_DURATION);
  Finish();
}

void DailyBonusAwardOverlay::Clicked(const Pointer&) {
  if (m_isAwardIdle) Finish();
}

void DailyBonusAwardOverlay::Finish() {
  // After a tap the routine is still waiting, and would call Finish a second time when its wait
  // ran out.
  m_showing.Stop();
  // With the idle flag down, further taps during the fade do nothing.
  m_isAwardIdle = m_areRaysTurning = false;
  m_sparkles->Stop();
  m_godRaysAnimator->PerformTween(presentation::RAYS_DISAPPEAR_INDEX);
  Tween::Scale(m_skeletonGraphic, 0, POP_TIME).Ease(Ease::InBack);
  TransparentOverlay::FadeVeil(*m_blackOverlayImage, 0, FADE_OUT_TIME).Then(this, [this] { OnAwardConfirmed.Raise(); });
}

}  // namespace home
