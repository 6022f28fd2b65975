/*
 * Puts on an item of a set by giving the controller two categories, the set's own and the body
 * slot the item belongs to. A fresh choice also clears the item's removal category, animates the
 * mannequin and plays particles if there are any; a replay from saved data leaves these out.
 */
#include "minigames/wardrobe/dress_up_rig_item_mixed.h"

#include "engine/particles/particle_emitter.h"
#include "minigames/wardrobe/dress_up_controller.h"
#include "minigames/wardrobe/dress_up_mannequin.h"

namespace minigames {

void DressUpRigItemMixed::Describe(Fields<DressUpRigItemMixed>& fields) {
  fields.Base<DressUpBaseItem>();
  fields.Required("standaloneCategory", &DressUpRigItemMixed::m_standaloneCategory);
  fields.Optional("removalCategory", &DressUpRigItemMixed::m_removalCategory);
  fields.Optional("categoryParticles", &DressUpRigItemMixed::m_categoryParticles);
  fields.Required("slotAttachment", &DressUpRigItemMixed::m_slotAttachment);
}

// The removal category passed in is the same for the whole tab, so it is left unnamed and the
// item's own is handed to the base class. ApplySkin later reads that value back as
// m_removalCategoryIndex.
void DressUpRigItemMixed::SetInitialData(ClothingCategory categoryIndex, int slotIndex, ClothingCategory,
                                         float dragThreshold, Callback onItemCategorySetCallback) {
  DressUpBaseItem::SetInitialData(categoryIndex, slotIndex, m_removalCategory, dragThreshold,
                                  std::move(onItemCategorySetCallback));
}

void DressUpRigItemMixed::ApplySkin() {
  DressUpBaseItem::ApplySkin();
  DressUpController::ApplySkinChangeOnCharacterMixedCategory(m_slotAttachment, m_categoryIndex, m_standaloneCategory,
                                                             m_indexInSlot, m_removalCategoryIndex);
  DressUpMannequin::PlayDressUpAnimation(m_slotAttachment.AnimationIndex());
  if (m_categoryParticles) m_categoryParticles->Play();
}

void DressUpRigItemMixed::ApplyLoadedSkin() {
  DressUpBaseItem::ApplySkin();
  DressUpController::ApplySkinChangeOnCharacterMixedCategory(m_slotAttachment, m_categoryIndex, m_standaloneCategory,
                                                             m_indexInSlot, ClothingCategory::None);
}

}  // namespace minigames
