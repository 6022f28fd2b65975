/*
 * Seats a carried item by parenting it to its slot before clearing its local transform, or
 * destroys it.
 */
#include "world/bag/portable_item.h"

namespace world {

void PortableItem::InitializeInBag() {
  Owner().SetLocalPosition(Vec3(0));
  Owner().SetLocalEuler(Vec3(0));
  Owner().SetLocalScale(1);
}

void PortableItem::SettleOrVanish(Ref<Object> slot, bool isVisible) {
  if (!isVisible) return Owner().Destroy();
  Owner().SetParent(slot);
  InitializeInBag();
}

}  // namespace world
