/*
 * Keeps a counter that is read from and written to storage. UpdateCount replaces the number in
 * memory, and SaveToFile must follow for it to last.
 */
#pragma once

#include "core/saves/object_data_base.h"
#include "minigames/common.h"

namespace minigames {

/// How often the wardrobe has been opened.
class DressupOpenedCountData final : public core::ObjectDataBase<DressupOpenedCountData> {
 public:
  static void Describe(Fields<DressupOpenedCountData>& fields);

  void ReadFromFile() override;
  void SaveToFile() override { WriteData(*this); }
  void ResetData() override { m_openedCount = 0; }
  void UpdateCount(int popupOpenedCount) { m_openedCount = popupOpenedCount; }
  int OpenedCount() const { return m_openedCount; }
  bool HasDataExisted() const { return m_existed; }

 private:
  int m_openedCount = 0;
  // Stays true until a read finds no stored data.
  bool m_existed = true;
};

}  // namespace minigames
