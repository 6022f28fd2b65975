#include "core/saves/character/portable_item_data.h"

#include "core/foundation/home_config.h"
#include "engine/storage/json_mapping.h"

namespace core {

void PortableItemData::Describe(Fields<PortableItemData>& fields) {
  fields.Optional("isVisible", &PortableItemData::isVisible);
  fields.Optional("orderNumber", &PortableItemData::orderNumber);
}

void PortableItemData_Egg::Describe(Fields<PortableItemData_Egg>& fields) {
  fields.Base<PortableItemData>();
  fields.Optional("skinName", &PortableItemData_Egg::skinName);
  fields.Note(JsonBounds::Of<PortableItemData_Egg>());
}

// One changed byte in the name of a carried egg leaves an egg that hatches nothing and a creature held nowhere: the
// file does not read well, and its last good copy is taken where there is one.
int PortableItemData_Egg::MendValues() const { return HomeConfig::IsCreature(skinName) ? 0 : 1; }

void PortableItemData_Box::Describe(Fields<PortableItemData_Box>& fields) {
  fields.Base<PortableItemData>();
  fields.Optional("boxData", &PortableItemData_Box::boxData);
}

void PortableItemData_Bomb::Describe(Fields<PortableItemData_Bomb>& fields) {
  fields.Base<PortableItemData>();
  fields.Optional("originIsland", &PortableItemData_Bomb::originIsland);
}

}  // namespace core
