#pragma once

#include "presentation/common.h"

namespace engine {
class Renderer;
}

namespace presentation {

/// Tells when the renderer on its object comes into view and leaves it. It counts as out of view at first.
class CameraViewEvents final : public Component {
 public:
  Event<CameraViewEvents&> BecameVisible;
  Event<CameraViewEvents&> BecameInvisible;

  bool IsVisible() const { return m_isVisible; }

 private:
  void Update() override;

  Ref<Renderer> m_rendererComponent;
  bool m_isVisible = false;
};

}  // namespace presentation
