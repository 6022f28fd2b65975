/*
 * Names a state's members for the field system, each as optional, so that a clip need only give
 * what differs from the struct's defaults.
 */
#include "engine/tween/animator_state.h"

namespace engine {

void AnimatorState::Describe(Fields<AnimatorState>& fields) {
  fields.Optional("length", &AnimatorState::length);
  fields.Optional("loop", &AnimatorState::loop);
  fields.Optional("startsAnywhere", &AnimatorState::startsAnywhere);
  fields.Optional("trigger", &AnimatorState::trigger);
  fields.Optional("next", &AnimatorState::next);
  fields.Optional("keys", &AnimatorState::keys);
  fields.Optional("events", &AnimatorState::events);
}

}  // namespace engine
