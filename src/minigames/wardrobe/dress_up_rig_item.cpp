/*
 * Hands the item's attachment, category and index to the controller. A fresh choice also passes
 * the removal category and plays the mannequin's animation; a replay from saved data does neither.
 */
#include "minigames/wardrobe/dress_up_rig_item.h"

#include "minigames/wardrobe/dress_up_controller.h"
#include "minigames/wardrobe/dress_up_mannequin.h"

namespace minigames {

void DressUpRigItem::Describe(Fields<DressUpRigItem>& fields) {
  fields.Base<DressUpBaseItem>();
  fields.Required("slotAttachment", &DressUpRigItem::m_slotAttachment);
}

void DressUpRigItem::ApplySkin() {
  DressUpBaseItem::ApplySkin();
  DressUpController::ApplySkinChangeOnCharacter(m_slotAttachment, m_categoryIndex, m_indexInSlot,
                                                m_removalCategoryIndex);
  DressUpMannequin::PlayDressUpAnimation(m_slotAttachment.AnimationIndex());
}

void DressUpRigItem::ApplyLoadedSkin() {
  Select();
  // None asks for no take-off, so replaying one saved item does not clear another that was
  // restored before it.
  DressUpController::ApplySkinChangeOnCharacter(m_slotAttachment, m_categoryIndex, m_indexInSlot,
                                                ClothingCategory::None);
}

}  // namespace minigames
