/*
 * Reads the timing words of a wave or layer and turns times in the animation into progress through
 * its window and its rounds, and back.
 */
#include "engine/skeleton/format/timing.h"

#include "engine/base/math.h"
#include "engine/base/time.h"

namespace engine {

bool Timing::TakeFrom(Words& words) {
  if (words.Peek().starts_with('x')) {
    constexpr float MOST_TIMES = 1000;
    times = Words::ToNumber(words.Take().substr(1), words.Where());
    if (times <= 0 || times > MOST_TIMES) words.Where().Fail("the number of times must lie between 0 and 1000");
  } else if (words.TakeIf("late")) {
    late = words.TakeNumber();
  } else if (words.TakeIf("from")) {
    from = words.TakeNumber();
  } else if (words.TakeIf("to")) {
    to = words.TakeNumber();
  } else {
    return false;
  }
  // Checked after each word, against the default or earlier value of the other bound.
  if (from < 0 || from > to || to > m_duration)
    words.Where().Fail("'from' and 'to' must lie in order within the length");
  return true;
}

bool Timing::Covers(float time) const { return time >= from - Time::TOLERANCE && time <= to + Time::TOLERANCE; }

float Timing::Overall(float time) const { return InverseLerp(from, to, time); }

float Timing::Cycle(float time) const {
  const float cycles = Overall(time) * times - late;
  const float cycle = Repeat(cycles, 1);
  // The very end counts as 1, so that a ramp finishes at its top instead of dropping to 0.
  return cycle == 0 && Overall(time) == 1 ? 1 : cycle;
}

std::vector<float> Timing::TimesOf(float cycle) const {
  // Undoes the shift in Cycle: for x2 late 0.25 over 1 s, a cycle of 0.5 is passed at 0.375 and
  // 0.875. Without lateness nothing is wrapped, so that 1 stays 1.
  const float first = late == 0 ? cycle : Repeat(cycle + late, 1);
  std::vector<float> found;
  for (int round = 0; static_cast<float>(round) < times; ++round) {
    const float cycles = first + static_cast<float>(round);
    if (cycles <= times) found.push_back(std::min(Lerp(from, to, cycles / times), to));
  }
  return found;
}

}  // namespace engine
