#pragma once

#include "appshell/common.h"

namespace appshell {

/// What the store allows of the prompt for a rating, read from the platform as JSON.
struct RewardModel {
  static void Describe(Fields<RewardModel>& fields) {
    fields.Optional("ifButtShow", &RewardModel::ifButtShow);
    fields.Optional("buttCloseCountdown", &RewardModel::buttCloseCountdown);
  }

  /// The prompt may be shown.
  bool ifButtShow = false;
  /// Seconds before its close button comes.
  int buttCloseCountdown = 0;
};

}  // namespace appshell
