/*
 * Starts the promotion side for a more-games button or turns the button off, then sets it wiggling
 * without end.
 */
#include "commonui/promote/more_game_button_shake.h"

#include <functional>

#include "appshell/bridge/ov_native.h"
#include "engine/tween/tween.h"

namespace commonui {

void MoreGameButtonShake::Describe(Fields<MoreGameButtonShake>& fields) {
  fields.Optional("showMoreGame", &MoreGameButtonShake::showMoreGame);
}

void MoreGameButtonShake::Created() {
  appshell::OVNative& native = appshell::OVNative::Instance();
  // The field is tested first, so when it is false the platform is not asked and InitPromote is
  // not called.
  if (showMoreGame && native.IsMoreGameEnabled()) {
    native.InitPromote();
  } else {
    Owner().SetActive(false);
  }
}

void MoreGameButtonShake::Started() { ShakeButton(); }

void MoreGameButtonShake::ShakeButton() {
  Object& button = Owner();
  // Built from the object's address, to keep one button's swings apart from another's when they
  // are cancelled.
  const std::string swingId = std::to_string(std::hash<const Object*>{}(&button)) + "PlayTipEx";
  Tween::CancelId(swingId);
  // Every turn adds to the angle, and a cycle's turns add up to none, so the button rests where it was placed.
  const Tween swings = Tween::Sequence({Tween::RotateBy(&button, Vec3(0, 0, -SWING_DEGREES), SWING_SECONDS),
                                        Tween::RotateBy(&button, Vec3(0, 0, SWING_DEGREES), SWING_SECONDS)})
                           .Loops(SWINGS)
                           .Id(swingId);
  // The turns are +8, four pairs of -16 and +16, then -8, which sum to 0. They take 0.06 + 4 *
  // 0.22 + 0.06 = 1 s, so with the 5 s rest a wiggle starts every 6 s.
  Tween::Sequence({Tween::RotateBy(&button, Vec3(0, 0, TILT_DEGREES), TILT_SECONDS), swings,
                   Tween::RotateBy(&button, Vec3(0, 0, -TILT_DEGREES), TILT_SECONDS),
                   Tween::Wait(&button, REST_SECONDS)})
      .Loops(Tween::FOREVER);
}

}  // namespace commonui
