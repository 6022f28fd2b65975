#pragma once

#include "presentation/common.h"

namespace presentation {

/// A developer's button that wipes the saved game, all but the wallet. It works outside debug mode too, so it belongs
/// in no player's scene.
/// Kept as part of the game's named set, though no scene places it.
class ResetButton final : public Component {
 public:
  static void Describe(Fields<ResetButton>& fields) { fields.Action("ResetGame", &ResetButton::ResetGame); }

  void ResetGame();

 private:
  void Enabled() override;
};

}  // namespace presentation
