#pragma once

#include "minigames/wardrobe/dress_up_base_item.h"

namespace minigames {

/// A ball for the creature to throw.
class DressUpThrowableItem : public DressUpBaseItem {
 public:
  static void Describe(Fields<DressUpThrowableItem>& fields);

  void SetItemThumbnail() override { ShowThumbnail(m_targetSprite); }
  Picture GetThumbnail() override { return m_targetSprite; }
  /// The shared step, and a chime.
  void ApplySkin() override;

 protected:
  Picture m_targetSprite;
};

}  // namespace minigames
