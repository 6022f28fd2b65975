#pragma once

#include "engine/input/pointer_handlers.h"
#include "home/common.h"

namespace engine {
class Camera;
}

namespace home {

/// Something on the home island's bar, which pops up when its object is activated and shrinks away again.
class UIHomeItem : public Component, public PressHandler, public ReleaseHandler, public ClickHandler {
 public:
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
  /// Only while it is hidden.
  virtual void Show();
  /// Only while it is shown. It is deactivated once it has shrunk, even if it was activated meanwhile.
  virtual void Hide();

  bool IsHidden() const { return m_isHidden; }
  Ref<Camera> CurrentCam();

 protected:
  void Enabled() override { Show(); }
  /// An override calls this.
  void Disabled() override;

  /// Its place on the bar; zero until it is first shown.
  Vec3 InitLocalPos() const { return m_initLocalPos; }

 private:
  Ref<Camera> m_currentCam;
  Vec3 m_initLocalPos{0};
  bool m_isHidden = true;
};

}  // namespace home
