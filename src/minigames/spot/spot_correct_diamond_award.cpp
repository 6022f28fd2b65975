/*
 * Shows a reward diamond by growing it from nothing, then ends it through one path: a press or the
 * timer in Update reaches Collect, which raises OnCollect and hands over to Disappear, where the
 * object destroys itself. The collected flag closes both ways in. Separately, the shoot methods
 * throw the diamond sideways with one tween while the Bounce routine drives its height.
 */
#include "minigames/spot/spot_correct_diamond_award.h"

#include "core/sound/sound_interface.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"

namespace minigames {

using core::ActionSounds;
using core::SoundInterface;

void SpotCorrectDiamondAward::Describe(Fields<SpotCorrectDiamondAward>& fields) {
  fields.Optional("selfCollectAfter", &SpotCorrectDiamondAward::m_selfCollectAfter);
  fields.Optional("collectParticles", &SpotCorrectDiamondAward::m_collectParticles);
}

void SpotCorrectDiamondAward::Created() { Owner().SetLocalScale(0); }

void SpotCorrectDiamondAward::AppearAt(Vec3 targetPos) {
  SoundInterface::PlaySoundOneShot(ActionSounds::DiamondSpawn);
  Owner().SetPosition(targetPos);
  Owner().SetLocalScale(0);
  Tween::Scale(Owner(), APPEAR_SCALE, APPEAR_DURATION).Ease(Ease::OutSine);
  PlayParticles();
}

void SpotCorrectDiamondAward::PlayParticles() {
  if (!m_collectParticles) return;
  const Ref<ParticleEmitter> burst =
      m_collectParticles.Instantiate({.position = Owner().Position(), .rotation = Quat(1, 0, 0, 0)});
  burst->sortingOrder = PARTICLE_SORTING_ORDER;
  burst->destroyOnStop = true;
  burst->Play();
}

void SpotCorrectDiamondAward::Update() {
  if (m_isCollected) return;
  // The wait adds up from the first update, since AppearAt does not reset it; the growth therefore
  // uses up part of it.
  m_currentTime += Time::Delta();
  if (m_currentTime >= m_selfCollectAfter) Collect();
}

void SpotCorrectDiamondAward::Pressed(const Pointer& /*pointer*/) {
  if (!m_isCollected) Collect();
}

// Does not test the flag itself, so a caller must check it first, as Update and Pressed do.
// Listeners of OnCollect are told before the flag turns true.
void SpotCorrectDiamondAward::Collect() {
  SoundInterface::PlaySoundOneShot(ActionSounds::DiamondCollect);
  OnCollect.Raise();
  m_isCollected = true;
  Disappear();
}

void SpotCorrectDiamondAward::Disappear() {
  PlayParticles();
  Vec3 corner = Owner().Position();
  // Viewport (1, 1) is the top right corner. The diamond keeps its own z, and without a main
  // camera it shrinks where it stands.
  if (const Ref<Camera> camera = Camera::Main()) {
    const Vec3 point = camera->ViewportToWorld({1, 1, 0});
    corner = {point.x, point.y, corner.z};
  }
  // An early tap can land while the growth of AppearAt still runs, and that would work against the
  // shrink below.
  Tween::Cancel(Owner());
  Tween::Move(Owner(), corner, DISAPPEAR_TIME).Ease(Ease::InQuad);
  Tween::Scale(Owner(), 0, DISAPPEAR_TIME).Ease(Ease::InBack);
  Owner().DestroyAfter(DISAPPEAR_TIME);
}

void SpotCorrectDiamondAward::ShootLeft() {
  SoundInterface::PlaySoundOneShot(ActionSounds::DiamondSpawn);
  BounceToPos({-1, 0, 0});
}

void SpotCorrectDiamondAward::ShootRight() {
  SoundInterface::PlaySoundOneShot(ActionSounds::DiamondSpawn);
  BounceToPos({1, 0, 0});
}

void SpotCorrectDiamondAward::BounceToPos(Vec3 direction) {
  // Only the sign and size of direction.x count: from x = 2, a left shot of 5 ends at x = -3.
  const float distance = direction.x * Random::Game().Range(MIN_SHOT, MAX_SHOT);
  Tween::MoveX(Owner(), Owner().Position().x + distance, SHOOT_DURATION).Ease(Ease::OutQuad);
  StartRoutine(Bounce());
}

Routine SpotCorrectDiamondAward::Bounce() {
  // Read once, so that each hop comes back down to the same height.
  const float ground = Owner().Position().y;
  for (int i = 0; i < BOUNCES; ++i) {
    // Hops shrink evenly: 1, then 0.67, then 0.33 units. Three hops of two 0.15 s halves take 0.9
    // s, which matches SHOOT_DURATION, so bouncing and sideways flight end together.
    const float height = 1 - static_cast<float>(i) / BOUNCES;
    // The y tweens are values, so that they leave the sideways flight running.
    Tween::Value(Owner(), ground, ground + height, BOUNCE_HALF_TIME, [this](float y) {
      Owner().SetPosition({Owner().Position().x, y, Owner().Position().z});
    }).Ease(Ease::OutSine);
    co_await Seconds(BOUNCE_HALF_TIME);
    Tween::Value(Owner(), ground + height, ground, BOUNCE_HALF_TIME, [this](float y) {
      Owner().SetPosition({Owner().Position().x, y, Owner().Position().z});
    }).Ease(Ease::InSine);
    co_await Seconds(BOUNCE_HALF_TIME);
  }
}

}  // namespace minigames
