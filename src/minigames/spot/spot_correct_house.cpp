/*
 * Looks up the configured animation names in the rig once, in Initialize, and then loops one of
 * them on request. Until Initialize has run the resolved names are empty, and playing does
 * nothing.
 */
#include "minigames/spot/spot_correct_house.h"

namespace minigames {

void SpotCorrectHouse::Describe(Fields<SpotCorrectHouse>& fields) {
  fields.Base<RigAnimationBase>();
  fields.Required("waiting", &SpotCorrectHouse::m_waiting);
  fields.Required("inactive", &SpotCorrectHouse::m_inactive);
}

void SpotCorrectHouse::Initialize() {
  const Ref<RigRenderer> skeleton = GetComponent<RigRenderer>();
  if (!skeleton) return Log::Error("{} has no RigRenderer for its playhouse animations", Owner().name);
  const Rig& rig = skeleton->Data();
  // A name that the rig lacks becomes empty, which PlayAnimation turns into a null result instead
  // of asking the tracks for it.
  m_waitingAnim = rig.FindAnimation(m_waiting) ? m_waiting : "";
  m_inactiveAnim = rig.FindAnimation(m_inactive) ? m_inactive : "";
  SetTargetFPS(FPS);
}

void SpotCorrectHouse::PlayWaiting() { PlayAnimation(m_waitingAnim, true); }

void SpotCorrectHouse::PlayInactive() { PlayAnimation(m_inactiveAnim, true); }

std::shared_ptr<TrackEntry> SpotCorrectHouse::PlayAnimation(const std::string& anim, bool loop) {
  if (anim.empty() || !SkeletonAnimation()) return nullptr;
  return Tracks().Play(0, anim, loop);
}

}  // namespace minigames
