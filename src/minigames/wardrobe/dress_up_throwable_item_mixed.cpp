/*
 * Applies a ball that also carries a category. A fresh pick runs the parent's step, then puts the
 * ball on the character, then plays the optional particles.
 */
#include "minigames/wardrobe/dress_up_throwable_item_mixed.h"

#include "engine/particles/particle_emitter.h"
#include "minigames/wardrobe/dress_up_controller.h"

namespace minigames {

void DressUpThrowableItemMixed::Describe(Fields<DressUpThrowableItemMixed>& fields) {
  fields.Base<DressUpThrowableItem>();
  fields.Optional("particles", &DressUpThrowableItemMixed::m_particles);
}

void DressUpThrowableItemMixed::ApplySkin() {
  DressUpThrowableItem::ApplySkin();
  DressUpController::ApplyMixedThrowableItemOnCharacter(m_targetSprite, m_categoryIndex, THROWABLE_CATEGORY,
                                                        m_indexInSlot);
  if (m_particles) m_particles->Play();
}

// Restoring a loaded choice bypasses the ApplySkin chain, so the chime and particles there are not
// triggered.
void DressUpThrowableItemMixed::ApplyLoadedSkin() {
  Select();
  DressUpController::ApplyMixedThrowableItemOnCharacter(m_targetSprite, m_categoryIndex, THROWABLE_CATEGORY,
                                                        m_indexInSlot);
}

}  // namespace minigames
