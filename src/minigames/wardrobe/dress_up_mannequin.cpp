/*
 * Plays animations on the stand's copy and returns it to idle once their length has passed. The
 * static calls go through the singleton instance, and both play calls share one pending routine,
 * so a new animation also discards the callback of the one before.
 */
#include "minigames/wardrobe/dress_up_mannequin.h"

#include "world/character/character.h"
#include "world/character/character_animations.h"

namespace minigames {

using world::Character;

void DressUpMannequin::Describe(Fields<DressUpMannequin>& fields) {
  fields.Required("animations", &DressUpMannequin::m_animations);
}

void DressUpMannequin::Created() {
  Singleton::Created();
  // An object that did not become the singleton's instance stops here and leaves its skin alone.
  if (!IsInstance()) return;
  // It may first wake after the outfit was put on: it wears the creature's very skin from then on.
  if (Character::Instance() && Character::Instance()->GetCurrentSkin()) {
    m_animations->SetSkin(Character::Instance()->GetCurrentSkin());
  }
}

void DressUpMannequin::PlayDressUpAnimation(int animationIndex) {
  const Ref<DressUpMannequin> self = Instance();
  if (!self) return;
  const float duration = self->m_animations->PlayDressUpAnimation(animationIndex);
  // Without this stop, a 2-second animation replaced after 1 second would send the new one to idle
  // 1 second into its run.
  self->m_pending.Stop();
  self->m_pending = self->StartRoutine(self->AfterAnimation(duration, nullptr));
}

void DressUpMannequin::PlayDressUpExitAnimation(Callback callback) {
  const Ref<DressUpMannequin> self = Instance();
  if (!self) return;
  const float duration = self->m_animations->PlayDressUpAnimation(DRESSUP_EXIT_ANIM_INDEX);
  self->m_pending.Stop();
  self->m_pending = self->StartRoutine(self->AfterAnimation(duration, std::move(callback)));
}

void DressUpMannequin::SetSkin(std::shared_ptr<Skin> skin) {
  if (Instance()) Instance()->m_animations->SetSkin(std::move(skin));
}

Routine DressUpMannequin::AfterAnimation(float duration, Callback callback) {
  co_await Seconds(duration);
  // The callback runs before the return to idle, and only after the full duration.
  if (callback) callback();
  m_animations->PlayIdle(false);
}

}  // namespace minigames
