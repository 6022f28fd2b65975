/*
 * Abstract interface for list entries: an entry gets its category, slot index, removal category,
 * drag threshold and callback in one SetInitialData call, and has separate calls for applying a
 * skin and for applying one that was loaded.
 */
#pragma once

#include "core/saves/clothes/clothing_category.h"
#include "minigames/common.h"

namespace minigames {

/// What the wardrobe's lists ask of an entry.
template <class T>
class IDressUpItem {
 public:
  virtual ~IDressUpItem() = default;

  virtual Object& CurrentGO() const = 0;
  virtual int ItemIndex() const = 0;
  virtual void SetItemThumbnail() = 0;
  virtual void SetInitialData(core::ClothingCategory categoryIndex, int slotIndex,
                              core::ClothingCategory removeCategory, float dragThreshold,
                              Callback onItemCategorySetCallback) = 0;
  virtual void ShowItem() = 0;
  virtual void ApplySkin() = 0;
  virtual void ApplyLoadedSkin() = 0;
  virtual void Select() = 0;
};

}  // namespace minigames
