#pragma once

#include "home/common.h"

namespace engine {
class TextBlock;
}

namespace home {

/// What the two timers share: whole seconds counted down by frame time, and a text that shows them.
class Countdown : public Component {
 public:
  static void Describe(Fields<Countdown>& fields);

  /// Raised once, and then cleared.
  Event<> OnComplete;

  /// Only its scale changes: a hidden timer goes on counting.
  void Appear();
  void Disappear();
  int GetTimeLeft() const { return m_timeLeft; }

 protected:
  void Created() override;
  void Update() override;

  void Begin(int seconds, Callback onComplete);

  int m_timeLeft = 0;
  bool m_isTracking = false;

 private:
  void ShowTime();
  void Finish();

  Ref<TextBlock> m_timerText;
  bool m_startHidden = false;

  Vec3 m_initScale{1};
  float m_currentIntFrac = 0;
};

}  // namespace home
