#pragma once

#include "presentation/common.h"

namespace engine {
class Renderer;
}

namespace presentation {

/// Keeps the ripples of a renderer with the "water" material moving.
/// Kept as part of the game's named set, though no scene places it.
class WaterPond final : public Component {
 public:
  static void Describe(Fields<WaterPond>& fields);

 private:
  void Update() override;

  Ref<Renderer> m_mr;
  /// Each of the two bends swings between its start and that plus its multiplier.
  float m_start1 = 0;
  float m_mult1 = 1;
  float m_speed1 = 1;
  float m_start2 = 0;
  float m_mult2 = 1;
  float m_speed2 = 1;
  float m_waveSpeed = 0;

  float m_customTime3 = 0;
};

}  // namespace presentation
