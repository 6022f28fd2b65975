#pragma once

#include "commonui/promote/wire/more_game_entry_data.h"

namespace commonui {

/// The answer to the icon-list request. What it lacks keeps its default, so an answer without "act" reads as 0.
struct MoreGameEntryDataResponseModel {
  /// The list follows.
  static constexpr int ACT_LIST = 1;
  /// More games are switched off for this app.
  static constexpr int ACT_DISABLED = 0;

  static void Describe(Fields<MoreGameEntryDataResponseModel>& fields);

  int act = 0;
  MoreGameEntryDataList data;
};

}  // namespace commonui
