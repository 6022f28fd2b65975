/*
 * Flies an award along a curve to its place and, once tapped, on to its collecting point. The
 * owner picks a picture or a rig, then calls AnimateMoving, which starts Fly. A tap stops that
 * flight, raises OnCollect and starts the last move, after which the object destroys itself. The
 * collecting point has to be set by Initialize at the latest while OnCollect is being raised.
 */
#include "home/gifts/gift_award_ui.h"

#include "core/sound/sound_interface.h"
#include "engine/particles/particle_emitter.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "presentation/helpers/bezier.h"
#include "presentation/rigs/skeleton_graphics_custom.h"

namespace home {

namespace {

constexpr float FLIGHT_TIME = 1.75f;
/// How often the way that is left halves during the flight.
constexpr float FLIGHT_HALVINGS = 10;
constexpr float SPARKLE_FROM_SHARE = 0.7f;
constexpr float COLLECT_TIME = 0.6f;

}  // namespace

void GiftAwardUI::Describe(Fields<GiftAwardUI>& fields) {
  fields.Required("awardThumbnail", &GiftAwardUI::m_awardThumbnail);
  fields.Required("awardRig", &GiftAwardUI::m_awardRig);
  fields.Required("diamondImage", &GiftAwardUI::diamondImage);
  fields.Required("followParticles", &GiftAwardUI::m_followParticles);
  fields.Required("smallParticles", &GiftAwardUI::m_smallParticles);
  fields.Required("sparkles", &GiftAwardUI::m_sparkles);
  fields.Optional("clickParticles", &GiftAwardUI::m_clickParticles);
}

void GiftAwardUI::InitializeSprite(Picture targetThumbnail) {
  m_awardThumbnail->picture = std::move(targetThumbnail);
  // The unused of the two visuals is destroyed, so only one of the two Initialize variants may be
  // called on an award.
  m_awardRig->Owner().Destroy();
}

void GiftAwardUI::InitializeRig(std::string_view targetSkinName) {
  m_awardRig->ShowSkin(targetSkinName);
  m_awardThumbnail->Owner().Destroy();
}

void GiftAwardUI::Initialize(Vec3 collectTargetPos) {
  m_collectTargetPosition = InParent(collectTargetPos);
  Owner().SetLocalScale(0);
}

void GiftAwardUI::AnimateMoving(Vec3 targetPos, Vec3 bControlPoint1, Vec3 bControlPoint2) {
  // The control points change places here: the caller names the one next to the target first,
  // while Fly wants them in the order of travel.
  StartRoutine(Fly(InParent(bControlPoint2), InParent(bControlPoint1), InParent(targetPos)));
}

Routine GiftAwardUI::Fly(Vec2 nearStart, Vec2 nearEnd, Vec2 end) {
  const Vec2 start = Owner().LocalPosition();
  m_followParticles->Play();
  Tween::Scale(this, 1, FLIGHT_TIME).Ease(Ease::OutCubic);
  for (float time = 0; time < FLIGHT_TIME;) {
    time += Time::Delta();
    // Fast at first, then ever slower: after 0.175 of the 1.75 seconds the share is 1 - 2^-1 =
    // 0.5, and at the end 1 - 2^-10, about 0.999. The sparkle share of 0.7 is reached after about
    // 0.3 seconds.
    const float share = 1 - std::exp2(-FLIGHT_HALVINGS * time / FLIGHT_TIME);
    Owner().SetLocalPosition(Vec3(presentation::Bezier::EvaluateCubic(start, nearStart, nearEnd, end, share), 0));
    if (share >= SPARKLE_FROM_SHARE && !m_sparkles->IsEmitting()) {
      m_sparkles->Play();
      m_smallParticles->Play();
    }
    co_await NextFrame();
  }
  m_followParticles->Stop();
}

void GiftAwardUI::Clicked(const Pointer&) {
  // A second tap must not raise OnCollect again, which would pay the award twice.
  if (std::exchange(m_isClicked, true)) return;
  // Placed under the parent, because this object shrinks and is destroyed.
  ParticleEmitter::PlayOnce(m_clickParticles, {.parent = Owner().Parent(), .position = Owner().Position()});
  Collect();
}

void GiftAwardUI::Collect() {
  // A quick child takes it in mid-flight.
  StopAllRoutines();
  // Fly would go on setting the position, and its tween the scale, against the two tweens below.
  Tween::Cancel(this);

  // Raised before the move, since a listener may still set the target, as
  // GiftBoxOverlay::AwardDiamond does.
  OnCollect.Raise(*this);
  core::SoundInterface::PlaySoundOneShot(core::ActionSounds::GiftItemClick);
  m_sparkles->Stop();
  m_smallParticles->Stop();
  m_followParticles->Play();
  Tween::MoveLocal(this, Vec3(m_collectTargetPosition, 0), COLLECT_TIME).Ease(Ease::OutQuart);
  Tween::Scale(this, 0, COLLECT_TIME).Ease(Ease::OutQuart);
  Owner().DestroyAfter(COLLECT_TIME);
}

}  // namespace home
