#pragma once

#include <vector>

#include "engine/skeleton/format/words.h"

namespace engine {

/// How a wave or a layer is fitted into an animation: "x3 late 0.25 from 0.2 to 0.9".
struct Timing {
  explicit Timing(float duration) : to(duration), m_duration(duration) {}

  float times = 1;
  float late = 0;
  float from = 0;
  float to;

  /// Takes the next words if they are about timing.
  bool TakeFrom(Words& words);

  bool Covers(float time) const;
  /// From 0 to 1 across the window.
  float Overall(float time) const;
  /// From 0 to 1 across each time round.
  float Cycle(float time) const;
  /// The times at which Cycle passes this value.
  std::vector<float> TimesOf(float cycle) const;

 private:
  float m_duration;
};

}  // namespace engine
