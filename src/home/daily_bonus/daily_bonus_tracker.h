#pragma once

#include <memory>

#include "core/saves/character/daily_bonus_data.h"
#include "home/common.h"

namespace home {

/// Reads and advances the saved calendar for its panel.
class DailyBonusTracker final : public Component {
 public:
  void InitializeTracker();
  /// Whether a day can be claimed in this scene.
  bool IsEnabled() const;
  /// The first day belongs to the tutorial: anywhere else it is skipped, and the second is due at once.
  int TryGetAvailableDayIndex(bool& isAvailable);
  void TrackBonusTaken();
  /// In memory only: the file follows with the character's next save.
  void Save() const;

 private:
  std::shared_ptr<core::DailyBonusData> m_data;
};

}  // namespace home
