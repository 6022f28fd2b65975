#pragma once

#include "presentation/common.h"

namespace engine {
class UiRect;
}

namespace presentation {

/// Sits on a canvas and keeps one of its panels inside the part of the screen that no notch covers.
class CanvasHelper final : public Component {
 public:
  static void Describe(Fields<CanvasHelper>& fields);

  void ApplySafeArea();

 private:
  void Started() override { ApplySafeArea(); }
  void Update() override;

  Ref<UiRect> m_safeAreaTransform;
  Rect m_lastSafeArea;
};

}  // namespace presentation
