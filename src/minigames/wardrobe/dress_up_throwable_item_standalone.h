#pragma once

#include "minigames/wardrobe/dress_up_throwable_item.h"

namespace minigames {

/// A ball from the tab of balls.
class DressUpThrowableItemStandalone final : public DressUpThrowableItem {
 public:
  static void Describe(Fields<DressUpThrowableItemStandalone>& fields) { fields.Base<DressUpThrowableItem>(); }

  void ApplySkin() override;
  void ApplyLoadedSkin() override;
};

}  // namespace minigames
