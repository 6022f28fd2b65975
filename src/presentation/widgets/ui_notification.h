#pragma once

#include "presentation/common.h"

namespace presentation {

/// A badge that pops up on a button or an item to point at something new.
class UINotification final : public Component {
 public:
  static constexpr float PULSATE_INTERVAL = 0.5f;

  void Appear();
  void Disappear(bool destroy);
  /// Once it has finished appearing.
  void BeginPulsating();
  /// It finishes the pulse that it is in.
  void StopPulsating() { m_isPulsating = false; }

 private:
  void Created() override;
  void Enabled() override;

  Routine Pulse();

  Vec3 m_initScale{1};
  bool m_isVisible = false;
  bool m_isPulsating = false;
  Routine m_pulse;
};

}  // namespace presentation
