/*
 * Applies a ball by category index and slot alone. Picking runs the parent's step with its chime;
 * loading only selects the item and applies it.
 */
#include "minigames/wardrobe/dress_up_throwable_item_standalone.h"

#include "minigames/wardrobe/dress_up_controller.h"

namespace minigames {

void DressUpThrowableItemStandalone::ApplySkin() {
  DressUpThrowableItem::ApplySkin();
  DressUpController::ApplyThrowableItemOnCharacter(m_targetSprite, m_categoryIndex, m_indexInSlot);
}

void DressUpThrowableItemStandalone::ApplyLoadedSkin() {
  Select();
  DressUpController::ApplyThrowableItemOnCharacter(m_targetSprite, m_categoryIndex, m_indexInSlot);
}

}  // namespace minigames
