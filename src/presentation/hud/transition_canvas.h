#pragma once

#include "core/foundation/singleton.h"
#include "presentation/common.h"
#include "presentation/hud/ship_swim_direction.h"

namespace engine {
class Canvas;
}

namespace presentation {

class FadeTexture;

/// A canvas, kept across scene loads, over which a wipe can sail to hide a change of scene.
/// Kept as part of the game's named set, though no scene places it.
class TransitionCanvas final : public core::Singleton<TransitionCanvas> {
 public:
  static void Describe(Fields<TransitionCanvas>& fields);

  /// Whenever a wipe covers the screen. Its handlers are never cleared.
  Event<> OnOverlaySet;

  void TransitBySailing(ShipSwimDirection direction, float fadeTime, Callback onOverlaySet);
  void TryCompleteOverlay() { CompleteOverlay(); }
  /// Lets the wipe go on, and raises OnOverlaySet.
  void CompleteOverlay();
  Routine FinishFadingAfterInterstitial();
  /// Of the wipe's bubbles.
  void SetTextureSpeed(float speed);

  void Created() override;

 private:
  void Update() override;

  Ref<FadeTexture> m_fadeTexture;
  Ref<Canvas> m_currentCanvas;
};

}  // namespace presentation
