#pragma once

#include "minigames/wardrobe/dress_up_base_item.h"

namespace minigames {

/// The first entry of an island's set: it takes the whole set off.
class DressUpMixedCategoryRemoval final : public DressUpBaseItem {
 public:
  static void Describe(Fields<DressUpMixedCategoryRemoval>& fields);

  void SetItemThumbnail() override {}
  Picture GetThumbnail() override { return {}; }
  void Remove(DressUpBaseItem& item);

 private:
  void Loaded() override;

  ClothingCategory m_categoryToRemove = ClothingCategory::None;
};

}  // namespace minigames
