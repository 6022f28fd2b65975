/*
 * Plays the basket's animations on a track of the character's skeleton, chosen by the number of
 * items. A pickup plays once, and a routine then settles into the looping idle and runs the
 * callback. Item counts start at 1 while pickup indices start at 0, and three or more items share
 * the last animations.
 */
#include "world/bag/items_bag_animations.h"

#include "core/foundation/yielder.h"
#include "engine/particles/particle_emitter.h"
#include "engine/rig/rig_renderer.h"
#include "world/character/character_animations.h"

namespace world {
namespace {

constexpr int TRACK = CharacterAnimations::BASKET_TRACK;

}  // namespace

void ItemsBagAnimations::Describe(Fields<ItemsBagAnimations>& fields) {
  fields.Required("characterSkeleton", &ItemsBagAnimations::m_characterSkeleton);
  fields.Optional("appearParticles", &ItemsBagAnimations::m_appearParticles);
  fields.Optional("insertItemParticles", &ItemsBagAnimations::m_insertItemParticles);
  fields.Required("basketIdleItem0", &ItemsBagAnimations::m_basketIdleItem0);
  fields.Required("basketPickupItem1", &ItemsBagAnimations::m_basketPickupItem1);
  fields.Required("basketIdleItem1", &ItemsBagAnimations::m_basketIdleItem1);
  fields.Required("basketPickupItem2", &ItemsBagAnimations::m_basketPickupItem2);
  fields.Required("basketIdleItem2", &ItemsBagAnimations::m_basketIdleItem2);
  fields.Required("basketPickupItem3", &ItemsBagAnimations::m_basketPickupItem3);
  fields.Required("basketIdleItem3", &ItemsBagAnimations::m_basketIdleItem3);
}

void ItemsBagAnimations::ShowBasket(int totalItems) {
  m_characterSkeleton->Tracks().Play(TRACK, totalItems == 0 ? m_basketIdleItem0 : IdleWith(totalItems), false);
  // The particles mark a basket that appears empty; one shown with items comes without them.
  if (totalItems == 0) ParticleEmitter::PlayOnce(m_appearParticles, {.position = Owner().Position()});
}

void ItemsBagAnimations::PlayPickupAnimation(int itemIndex, Callback callback) {
  m_cachedCallback = std::move(callback);
  const std::string& pickup = itemIndex == 0   ? m_basketPickupItem1
                              : itemIndex == 1 ? m_basketPickupItem2
                                               : m_basketPickupItem3;
  // The clip's own duration sets the wait, so the idle does not cut the pickup short.
  const float duration = m_characterSkeleton->Tracks().Play(TRACK, pickup, false)->Duration();
  ParticleEmitter::PlayOnce(m_insertItemParticles, {.position = Owner().Position()});
  // Turns the index back into a count: index 1 plays the second pickup and settles into the idle
  // for 2 items.
  StartRoutine(SettleAfter(duration, itemIndex + 1));
}

Routine ItemsBagAnimations::SettleAfter(float seconds, int totalItems) {
  co_await core::Yielder::Wait(seconds);
  m_characterSkeleton->Tracks().Play(TRACK, IdleWith(totalItems), true);
  // Called through a local copy, so a callback that starts another pickup, and so replaces the
  // member, does not destroy the function while it runs.
  if (const Callback callback = m_cachedCallback) callback();
}

void ItemsBagAnimations::RemoveBasket() { m_characterSkeleton->Tracks().PlayEmpty(TRACK); }

const std::string& ItemsBagAnimations::IdleWith(int totalItems) const {
  // Zero would fall through to the idle for three, which is why ShowBasket handles an empty basket
  // itself.
  return totalItems == 1 ? m_basketIdleItem1 : totalItems == 2 ? m_basketIdleItem2 : m_basketIdleItem3;
}

}  // namespace world
