#include "minigames/jumper/jumper_rescue_object.h"

#include "core/sound/sound_interface.h"
#include "engine/rig/rig_renderer.h"
#include "engine/skeleton/rig_tracks.h"
#include "engine/tween/tween.h"
#include "minigames/jumper/jumper_data.h"

namespace minigames {

using core::SoundInterface;

constexpr float RIDER_AUDIBLE_DISTANCE = 150;
/// A bird climbs above its goal, the others above where they start, for this share of the journey.
constexpr float BIRD_RISE = 2.5f;
constexpr float BIRD_RISE_SHARE = 0.7f;
constexpr float HOP_RISE = 2;
constexpr float HOP_RISE_SHARE = 0.2f;

void JumperRescueObject::Describe(Fields<JumperRescueObject>& fields) {
  fields.Optional("currentAnimType", &JumperRescueObject::m_currentAnimType);
  fields.Optional("idle", &JumperRescueObject::m_idle);
  fields.Optional("jump", &JumperRescueObject::m_jump);
  fields.Optional("moveToRescuePos", &JumperRescueObject::m_moveToRescuePos);
  fields.Optional("reachRescuePos", &JumperRescueObject::m_reachRescuePos);
  fields.Optional("reachDestinationAnimator", &JumperRescueObject::m_reachDestinationAnimator);
  fields.Optional("winSound", &JumperRescueObject::m_winSound);
}

void JumperRescueObject::PlayAnimationOneShot(const std::string& name) {
  if (name.empty()) return;
  RigTracks& tracks = GetComponentInChildren<RigRenderer>()->Tracks();
  tracks.Play(0, name, false);
  if (!m_idle.empty()) tracks.Queue(0, m_idle, true);
}

void JumperRescueObject::GoToDestination(Vec3 targetPos) {
  if (const auto sound = SoundInterface::Instance())
    sound->OverrideMaxDistanceForSource(Owner(), RIDER_AUDIBLE_DISTANCE);
  SoundInterface::PlaySoundSafe(m_winSound, Owner());
  Owner().SetParent(nullptr);
  PlayAnimationOneShot(m_moveToRescuePos);
  StartRoutine(
      Travel(targetPos + JumperData::settings.rescueObjectPlaceOffset, JumperData::settings.endingAnimDuration));
}

Routine JumperRescueObject::Travel(Vec3 end, float duration) {
  const bool isBird = m_currentAnimType == RescueAnimType::Bird;
  const float riseTime = duration * (isBird ? BIRD_RISE_SHARE : HOP_RISE_SHARE);
  Tween::MoveX(this, end.x, duration).Ease(Ease::OutQuad);
  Tween::MoveY(this, isBird ? end.y + BIRD_RISE : Owner().Position().y + HOP_RISE, riseTime).Ease(Ease::OutCubic);
  co_await Seconds(riseTime);
  if (isBird) GetComponentInChildren<RigRenderer>()->sortingOrder = 0;
  Tween::MoveY(this, end.y, duration - riseTime).Ease(Ease::InQuad);
  co_await Seconds(duration - riseTime);
  ReachedDestinationActions();
}

void JumperRescueObject::ReachedDestinationActions() {
  if (!m_reachRescuePos.empty()) GetComponentInChildren<RigRenderer>()->Tracks().Play(0, m_reachRescuePos, true);
  if (m_reachDestinationAnimator) m_reachDestinationAnimator->PerformTween(0);
}

}  // namespace minigames
