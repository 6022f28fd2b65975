#pragma once

#include "engine/render/material.h"
#include "engine/tween/curve.h"
#include "presentation/common.h"

namespace engine {
class Renderer;
}

namespace presentation {

class TweenAnimator;

/// A bar in the world that fills at a steady pace towards its target, with stripes scrolling inside. It starts hidden.
class ProgressBar final : public Component {
 public:
  static void Describe(Fields<ProgressBar>& fields);

  /// From 0 to 1.
  float targetProgress = 0;

  /// Each does nothing, and never calls back, when the bar is in that state already.
  void Appear(Callback onDone = {});
  void Disappear(Callback onDone = {});
  /// Pops it in and lets it move, but does not count as Appear.
  void BeginProgress();
  void UpdateProgress(float completionPercentage) { targetProgress = completionPercentage; }
  /// Empties what is shown; the target stays.
  void Reset() { m_currentProgress = 0; }

  bool IsVisible() const { return m_isVisible; }
  float CurrentProgress() const { return m_currentProgress; }

 private:
  void Created() override;
  void Started() override;
  void Update() override;
  void Destroyed() override { SetOffset(0); }

  TweenAnimator& Presets() const;
  void CallAfter(int preset, Callback onDone);
  void ClearEvents();
  void SetOffset(float offset) const;

  Ref<Object> m_fillMask;
  float m_maskLocalTargetX = 0;
  Ref<Renderer> m_fillMesh;
  Material m_fillMaterial;
  Curve m_velCurve{1};

  float m_cachedLocalPosX = 0;
  float m_currentProgress = 0;
  float m_offsetX = 0;
  float m_scrollSpeed = 0;
  bool m_isVisible = false;
  bool m_isStarted = false;
};

}  // namespace presentation
