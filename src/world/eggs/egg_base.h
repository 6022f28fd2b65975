#pragma once

#include <string>

#include "world/bag/portable_item.h"
#include "world/eggs/egg_animations.h"

namespace world {

/// An egg that can be carried. Its skin says which creature is inside.
class EggBase : public PortableItem {
 public:
  static void Describe(Fields<EggBase>& fields) {
    fields.Base<PortableItem>();
    fields.Required("animations", &EggBase::m_animations);
  }

  std::string Skin() const { return m_animations->CurrentSkin(); }
  void SetSkin(std::string_view name) { m_animations->SetCurrentSkin(name); }

 protected:
  Ref<EggAnimations> m_animations;
};

}  // namespace world
