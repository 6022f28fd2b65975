/*
 * Plays the scaffold's two animations: Initialize starts the idle loop, and
 * PlayConstructionAnimation replaces it with the building one.
 */
#include "home/construction/construction_site.h"

#include "core/sound/sound_interface.h"
#include "engine/tween/tween.h"

namespace home {

namespace {

// Shared by both animations, so starting one takes over from the other.
constexpr int TRACK = 1;
constexpr float FIRST_POSE_DELAY = 0.1f;

}  // namespace

void ConstructionSite::Describe(Fields<ConstructionSite>& fields) {
  fields.Base<RigAnimationBase>();
  fields.Optional("idle", &ConstructionSite::m_idle);
  fields.Optional("constructing", &ConstructionSite::m_constructing);
}

void ConstructionSite::Initialize() {
  Tracks().Play(TRACK, m_idle, true);
  // Out of view it is never stepped, and would come into view unposed.
  Tween::Wait(this, FIRST_POSE_DELAY).Then(this, [this] { ManualUpdate(); });
}

std::shared_ptr<TrackEntry> ConstructionSite::PlayConstructionAnimation() {
  SetTargetFPS(MAX_FPS);
  core::SoundInterface::PlaySoundOneShot(core::ActionSounds::HouseConstruction);
  // Not looped; the entry is returned so that the caller can follow it to its end.
  return Tracks().Play(TRACK, m_constructing, false);
}

}  // namespace home
