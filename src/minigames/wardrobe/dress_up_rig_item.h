#pragma once

#include "minigames/wardrobe/dress_up_base_item.h"
#include "presentation/rigs/rig_slot_attachment.h"

namespace minigames {

/// Something to wear from a plain tab: it changes the creature's skin.
class DressUpRigItem final : public DressUpBaseItem {
 public:
  static void Describe(Fields<DressUpRigItem>& fields);

  void SetItemThumbnail() override { ShowThumbnail(GetThumbnail()); }
  Picture GetThumbnail() override { return m_slotAttachment.GetIcon(); }
  void ApplySkin() override;
  void ApplyLoadedSkin() override;

 private:
  presentation::RigSlotAttachment m_slotAttachment;
};

}  // namespace minigames
