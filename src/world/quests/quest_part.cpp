/*
 * Names a part's fields for scenes and plays its completion particles.
 */
#include "world/quests/quest_part.h"

#include "engine/particles/particle_emitter.h"

namespace world {

void QuestPart::Describe(Fields<QuestPart>& fields) {
  fields.Optional("isTaken", &QuestPart::isTaken);
  fields.Optional("onCompletePS", &QuestPart::m_onCompletePS);
  fields.Action("CompletePart", &QuestPart::CompletePart);
}

void QuestPart::PlayParticles() {
  // Disabled unhooks SetPartTaken but not this method, so the check keeps a switched-off part
  // quiet.
  if (!IsActiveAndEnabled()) return;
  ParticleEmitter::PlayOnce(m_onCompletePS, {.parent = Owner(), .position = Owner().Position(), .rotation = Quat()});
}

}  // namespace world
