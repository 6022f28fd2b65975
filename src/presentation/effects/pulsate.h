#pragma once

#include "presentation/common.h"

namespace presentation {

/// Swells and shrinks its object without end. A scene may start it by giving `animating` and the two scales.
class Pulsate final : public Component {
 public:
  static void Describe(Fields<Pulsate>& fields);

  /// Takes the present scale as the smallest, and switches the object off.
  void Initialize();
  void Activate();
  void Deactivate();
  void StartPulsating();
  void StopPulsating();

 private:
  void Update() override;

  bool m_startAtRandom = false;
  float m_speed = 1;
  float m_percentageIncrease = 1.2f;
  bool m_animating = false;
  Vec3 m_startScale{1};
  Vec3 m_maxScale{1};

  float m_randomOffset = 0;
  float m_time = 0;
};

}  // namespace presentation
