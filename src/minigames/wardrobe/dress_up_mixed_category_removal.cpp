#include "minigames/wardrobe/dress_up_mixed_category_removal.h"

#include "minigames/wardrobe/dress_up_controller.h"

namespace minigames {

void DressUpMixedCategoryRemoval::Describe(Fields<DressUpMixedCategoryRemoval>& fields) {
  fields.Base<DressUpBaseItem>();
  fields.Required("categoryToRemove", &DressUpMixedCategoryRemoval::m_categoryToRemove);
}

// Its list hides it before it first wakes, and a take-off must work in a tab that was never opened.
void DressUpMixedCategoryRemoval::Loaded() { OnSelect.Add(this, &DressUpMixedCategoryRemoval::Remove); }

void DressUpMixedCategoryRemoval::Remove(DressUpBaseItem&) {
  DressUpController::RemoveMixedCategoryItems(m_categoryToRemove);
}

}  // namespace minigames
