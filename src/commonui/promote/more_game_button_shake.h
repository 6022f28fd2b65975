#pragma once

#include "commonui/common.h"

namespace commonui {

/// For a more-games button in a scene: hidden unless the platform allows more games, and otherwise wiggled every few
/// seconds, around whatever angle it was placed at.
/// Kept as part of the game's named set, though no scene places it.
class MoreGameButtonShake final : public Component {
 public:
  static void Describe(Fields<MoreGameButtonShake>& fields);

  /// Turns the button off whatever the platform says.
  bool showMoreGame = true;

  /// One wiggle: a tilt, four swings and back, then a rest.
  static constexpr float TILT_DEGREES = 8;
  static constexpr float TILT_SECONDS = 0.06f;
  static constexpr float SWING_DEGREES = 16;
  static constexpr float SWING_SECONDS = 0.11f;
  static constexpr int SWINGS = 4;
  static constexpr float REST_SECONDS = 5;

  void ShakeButton();

 private:
  void Created() override;
  void Started() override;
};

}  // namespace commonui
