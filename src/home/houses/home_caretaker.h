#pragma once

#include "core/foundation/singleton.h"
#include "home/common.h"
#include "home/home_type.h"
#include "world/passages/home_area_access_type.h"

namespace home {

/// Knows the home island's plots, and the area that the creature is in.
class HomeCaretaker final : public core::Singleton<HomeCaretaker> {
 public:
  static inline Event<> OnPresentAreaChanged;

  /// The passage that leads on from the creature's area.
  static world::HomeAreaAccessType GetCurrentAccessType() {
    const bool leadsOn = Instance() && Instance()->m_currentType <= HomeType::Ice;
    return leadsOn ? static_cast<world::HomeAreaAccessType>(Instance()->m_currentType)
                   : world::HomeAreaAccessType::None;
  }

 private:
  HomeType m_currentType = HomeType::Any;
};

}  // namespace home
