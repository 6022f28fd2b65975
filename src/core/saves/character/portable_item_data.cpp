#include "core/saves/character/portable_item_data.h"

namespace core {

void PortableItemData::Describe(Fields<PortableItemData>& fields) {
  fields.Optional("isVisible", &PortableItemData::isVisible);
  fields.Optional("orderNumber", &PortableItemData::orderNumber);
}

void PortableItemData_Egg::Describe(Fields<PortableItemData_Egg>& fields) {
  fields.Base<PortableItemData>();
  fields.Optional("skinName", &PortableItemData_Egg::skinName);
}

void PortableItemData_Box::Describe(Fields<PortableItemData_Box>& fields) {
  fields.Base<PortableItemData>();
  fields.Optional("boxData", &PortableItemData_Box::boxData);
}

void PortableItemData_Bomb::Describe(Fields<PortableItemData_Bomb>& fields) {
  fields.Base<PortableItemData>();
  fields.Optional("originIsland", &PortableItemData_Bomb::originIsland);
}

}  // namespace core
