/*
 * Restores the stored count, or starts from 0 and records that nothing had been stored.
 */
#include "minigames/wardrobe/dressup_opened_count_data.h"

namespace minigames {

void DressupOpenedCountData::Describe(Fields<DressupOpenedCountData>& fields) {
  fields.Optional("openedCount", &DressupOpenedCountData::m_openedCount);
}

void DressupOpenedCountData::ReadFromFile() {
  if (const auto stored = TryReadData()) {
    m_openedCount = stored->m_openedCount;
  } else {
    m_openedCount = 0;
    m_existed = false;
  }
}

}  // namespace minigames
