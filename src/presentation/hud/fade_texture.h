#pragma once

#include "presentation/common.h"
#include "presentation/hud/ship_swim_direction.h"

namespace engine {
class ParticleEmitter;
}

namespace presentation {

/// A wipe that crosses the screen and waits at its centre until the next scene is ready. It is active only meanwhile.
/// Kept as part of the game's named set, though no scene places it.
class FadeTexture final : public Component {
 public:
  static void Describe(Fields<FadeTexture>& fields);

  /// The callbacks replace those of an earlier call.
  void Move(ShipSwimDirection direction, float time, Callback centerReachCallback, Callback endReachCallback);
  void RevealLoadedScene();
  ParticleEmitter& Bubbles() const { return *m_bubbles; }

 private:
  /// `side` is 1 from the right and -1 from the left.
  Routine CrossToCenter(float side, float time);
  void EndAction();

  Ref<ParticleEmitter> m_bubbles;

  Callback m_onCenterReached;
  Callback m_onEndReached;
};

}  // namespace presentation
