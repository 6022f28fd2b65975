#pragma once

#include "home/common.h"

namespace home {

/// The calendar on which the day's creature is claimed.
class DailyBonusPanel final : public Component {
 public:
  /// A second after the camera has turned to what was claimed.
  static inline Event<> OnCameraFocusedAward;
};

}  // namespace home
