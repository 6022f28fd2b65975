#pragma once

#include "presentation/common.h"

namespace engine {
class Camera;
}

namespace presentation {

/// Sits on a minigame's camera, gives it to the HUD, and shakes or zooms it on request.
class ScreenShake final : public Component {
 public:
  static void Describe(Fields<ScreenShake>& fields);

  static inline Event<float, float> OnScreenShaking;
  static inline Event<float> OnScreenZoom;

  /// Every enabled one answers these.
  static void ShakeScreen(float duration, float shakeStrength) { OnScreenShaking.Raise(duration, shakeStrength); }
  static void ZoomTo(float targetOrthSize) { OnScreenZoom.Raise(targetOrthSize); }

 private:
  void Enabled() override;
  void Started() override;
  void Update() override;
  void Disabled() override;

  void BeginShake(float duration, float strength);
  void BeginZoom(float targetSize);
  Routine Zoom();

  Ref<Camera> m_mainCam;
  bool m_zoomOutOnStart = false;
  float m_zoomOutTime = 1;
  float m_targetSize = 5;

  Vec3 m_initPos{0};
  float m_shakeDuration = 0;
  float m_shakeMagnitude = 0;
};

}  // namespace presentation
