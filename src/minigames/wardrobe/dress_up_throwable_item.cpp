/*
 * Holds one picture that serves as both the item's thumbnail and the thing thrown, and follows the
 * base class's skin step with a sound that subclasses inherit.
 */
#include "minigames/wardrobe/dress_up_throwable_item.h"

#include "core/sound/sound_interface.h"
#include "world/character/character.h"

namespace minigames {

void DressUpThrowableItem::Describe(Fields<DressUpThrowableItem>& fields) {
  fields.Base<DressUpBaseItem>();
  fields.Required("targetSprite", &DressUpThrowableItem::m_targetSprite);
}

void DressUpThrowableItem::ApplySkin() {
  DressUpBaseItem::ApplySkin();
  core::SoundInterface::PlaySoundInterrupt(core::UISounds::ClickUnlockedEggParticles, world::Character::Transform());
}

}  // namespace minigames
