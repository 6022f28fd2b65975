#pragma once

#include <memory>

#include "core/saves/clothes/dress_up_category_data.h"
#include "core/saves/object_data_base.h"

namespace core {

/// The locks of every wardrobe tab met so far.
class ClothesData final : public ObjectDataBase<ClothesData> {
 public:
  static void Describe(Fields<ClothesData>& fields);

  void ReadFromFile() override;
  void SaveToFile() override { WriteData(*this); }
  void ResetData() override { *this = ClothesData(); }

  /// Null when there is none.
  std::shared_ptr<DressUpCategoryData> TryGetDressUpCategoryData(int categoryIndex) const;
  /// A category that is stored already takes over the name and the items; any other record is itself added.
  void OverwriteDressUpCategoryData(std::shared_ptr<DressUpCategoryData> categoryData);
  void ResetNewConditions();

 private:
  RecordList<DressUpCategoryData> m_categoryItemsData;
  /// False in a file of an older layout, which is discarded.
  bool m_isFormatted = true;
};

}  // namespace core
