#pragma once

#include "core/saves/clothes/clothing_category.h"
#include "minigames/common.h"
#include "world/activities/activity.h"

namespace minigames {

/// The wardrobe's spot on an island: when the creature arrives it opens the board on the island's set. It never
/// completes, so it can be opened again and again, and pays nothing.
class DressUpActivity final : public world::Activity {
 public:
  static void Describe(Fields<DressUpActivity>& fields);

  void Begin() override;
  /// The board has closed.
  void Complete() override;

 private:
  void Created() override;

  core::ClothingCategory m_mixedCategory = core::ClothingCategory::Jungle;
};

}  // namespace minigames
