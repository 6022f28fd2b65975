#pragma once

#include "minigames/wardrobe/dress_up_base_item.h"
#include "presentation/rigs/rig_slot_attachment.h"

namespace engine {
class ParticleEmitter;
}

namespace minigames {

/// Something to wear from an island's set, which names its own body slot and what it clears.
class DressUpRigItemMixed final : public DressUpBaseItem {
 public:
  static void Describe(Fields<DressUpRigItemMixed>& fields);

  void SetItemThumbnail() override { ShowThumbnail(GetThumbnail()); }
  Picture GetThumbnail() override { return m_slotAttachment.GetIcon(); }
  /// Keeps its own removal category.
  void SetInitialData(ClothingCategory categoryIndex, int slotIndex, ClothingCategory removeCategory,
                      float dragThreshold, Callback onItemCategorySetCallback) override;
  void ApplySkin() override;
  void ApplyLoadedSkin() override;

  ClothingCategory StandaloneCategory() const { return m_standaloneCategory; }

 private:
  ClothingCategory m_standaloneCategory = ClothingCategory::None;
  ClothingCategory m_removalCategory = ClothingCategory::None;
  Ref<ParticleEmitter> m_categoryParticles;
  presentation::RigSlotAttachment m_slotAttachment;
};

}  // namespace minigames
