#pragma once

#include "home/common.h"

namespace home {

/// For developers: a button's action that makes every resident grown, in memory only.
/// Kept as part of the game's named set, though no scene places it.
class HomeBabiesCheat final : public Component {
 public:
  static void Describe(Fields<HomeBabiesCheat>& fields) { fields.Action("AddBabies", &HomeBabiesCheat::AddBabies); }

  void AddBabies();
};

}  // namespace home
