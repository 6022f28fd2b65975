/*
 * Keeps the wardrobe's categories, looked up by index, and starts empty when the file gives no
 * record or one of an older layout.
 */
#include "core/saves/clothes/clothes_data.h"

namespace core {

void ClothesData::Describe(Fields<ClothesData>& fields) {
  fields.Optional("categoryItemsData", &ClothesData::m_categoryItemsData);
  fields.Optional("isFormatted", &ClothesData::m_isFormatted);
}

void ClothesData::ReadFromFile() {
  *this = TryReadData().value_or(ClothesData());
  if (!m_isFormatted) ResetData();
}

std::shared_ptr<DressUpCategoryData> ClothesData::TryGetDressUpCategoryData(int categoryIndex) const {
  return FindRecord(m_categoryItemsData, &DressUpCategoryData::categoryIndex, categoryIndex);
}

void ClothesData::OverwriteDressUpCategoryData(std::shared_ptr<DressUpCategoryData> categoryData) {
  // The stored record is overwritten in place, so pointers that TryGetDressUpCategoryData gave out
  // earlier see the new items too. The list keeps the caller's own record only for a new index.
  if (const auto stored = TryGetDressUpCategoryData(categoryData->categoryIndex)) {
    *stored = *categoryData;
  } else {
    m_categoryItemsData.push_back(std::move(categoryData));
  }
}

void ClothesData::ResetNewConditions() {
  for (const auto& category : m_categoryItemsData) {
    for (const auto& item : category->categoryItemsData) item->isNew = false;
  }
}

}  // namespace core
