/*
 * Chooses the looping animation from whether the egg is still locked, and queues that loop behind
 * each one-shot. Trigger contacts record whether the creature is near; a press counts only then
 * and while the quest is in progress.
 */
#include "world/eggs/egg_old.h"

#include "engine/physics/collider.h"
#include "engine/rig/rig_renderer.h"
#include "world/character/character.h"

namespace world {
namespace {

constexpr float CRACK_EFFECT_HEIGHT = 3;

}  // namespace

void EggOld::Describe(Fields<EggOld>& fields) {
  fields.Base<Quest>();
  fields.Required("skeleton", &EggOld::m_skeleton);
  fields.Optional("crackCount", &EggOld::m_crackCount);
  fields.Required("crackEffect", &EggOld::m_crackEffect);
  fields.Optional("interestArea", &EggOld::m_interestArea);
  fields.Action("Unlock", &EggOld::Unlock);
}

void EggOld::Started() {
  // A count of 2 attaches "crack2"; 0 leaves the rig as it is.
  if (m_crackCount > 0) m_skeleton->GetSkeleton().SetAttachment("cracks", "crack" + std::to_string(m_crackCount));
}

void EggOld::Unlock() {
  // Cleared before PlayThenRest, which asks for the resting loop at once: the escape must lead
  // into "EggIdle", not back to "EggInCage".
  m_isLocked = false;
  m_crackEffect.InstantiateAt(Owner().Position() + UP * CRACK_EFFECT_HEIGHT);
  PlayThenRest("EggEscape");
  Complete();
  if (m_interestArea) m_interestArea->Destroy();
  SetEnabled(false);
}

void EggOld::TriggerEntered(Collider& other) {
  Quest::TriggerEntered(other);
  if (other.GetComponent<Character>()) m_isCharacterNear = true;
}

void EggOld::TriggerExited(Collider& other) {
  Quest::TriggerExited(other);
  if (!other.GetComponent<Character>()) return;
  m_isCharacterNear = false;
  // Leaving cuts short a jump that is still playing.
  m_skeleton->Tracks().Play(0, RestingAnimation(), true);
}

void EggOld::Pressed(const Pointer&) {
  if (!m_isCharacterNear || !IsActivityInProgress()) return;
  m_hold.Take();
  if (m_isLocked) PlayThenRest("EggJump");
}

std::string_view EggOld::RestingAnimation() const { return m_isLocked ? "EggInCage" : "EggIdle"; }

void EggOld::PlayThenRest(std::string_view animation) {
  m_skeleton->Tracks().Play(0, animation, false);
  m_skeleton->Tracks().Queue(0, RestingAnimation(), true);
}

}  // namespace world
