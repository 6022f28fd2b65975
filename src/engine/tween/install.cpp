/*
 * Connects tweens and animators to the engine, each advancing in its own phase of the loop.
 */
#include "engine/tween/install.h"

#include "engine/base/loop.h"
#include "engine/tween/animator.h"
#include "engine/tween/tween_state.h"

namespace engine {

void InstallTween() {
  RegisterComponents<Animator>();
  Loop::Add(Phase::Tweens, TweenState::AdvanceAll);
  Loop::Add(Phase::Animation, Animator::AdvanceAll);
}

}  // namespace engine
