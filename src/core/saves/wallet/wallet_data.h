#pragma once

#include <climits>

#include "core/common.h"
#include "engine/storage/json_mapping.h"
#include "engine/storage/nrbf/graph.h"

namespace core {

/// The two balances.
struct WalletData {
  /// What the wallet file calls the game's code library.
  static constexpr const char* LIBRARY_NAME = "WuffetHaven";

  static void Describe(Fields<WalletData>& fields) {
    fields.Note(nrbf::ClassName{"Tuvo.WalletData", LIBRARY_NAME});
    fields.Optional("diamondCount", &WalletData::diamondCount);
    fields.Optional("keyCount", &WalletData::keyCount);
  }

  /// The spending keeps both at 0 or above.
  int MendValues() { return JsonBounds::Clamp(diamondCount, 0, INT_MAX) + JsonBounds::Clamp(keyCount, 0, INT_MAX); }

  int diamondCount = 0;
  int keyCount = 0;
};

}  // namespace core
