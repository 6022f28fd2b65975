#include "world/bag/portable_item.h"

namespace world {

void PortableItem::InitializeInBag() {
  Owner().SetLocalPosition(Vec3(0));
  Owner().SetLocalEuler(Vec3(0));
  Owner().SetLocalScale(1);
}

}  // namespace world
