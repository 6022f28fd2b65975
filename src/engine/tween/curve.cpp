#include "engine/tween/curve.h"

#include "engine/assets/fields.h"
#include "engine/tween/timed_keys.h"

namespace engine {
namespace {

/// A cubic overshoots when it starts more than this many times steeper than the straight line to its end.
constexpr float STEEPEST = 3;

/// The slope at a key between two straight lines: level at a peak, and never steep enough to overshoot.
float SlopeBetween(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

/// The slope at an end that makes a parabola of the stretch beside it.
float FreeSlope(float line, float innerSlope) {
  return std::clamp(2 * line - innerSlope, std::min(0.0f, STEEPEST * line), std::max(0.0f, STEEPEST * line));
}

Curve::Key ReadKey(float time, const Node& value) {
  if (!value.IsList()) return {time, value.Float()};
  if (value.Items().size() != 2) value.Fail("a key is a number, or a number and an easing");
  return {time, value.Items()[0].Float(), LoadValue<Ease>(value.Items()[1])};
}

}  // namespace

Curve::Curve(std::vector<Key> keys, Ends ends) : m_keys(std::move(keys)) {
  std::ranges::stable_sort(m_keys, {}, &Key::time);
  FindSlopes(ends);
}

Curve Curve::FromNode(const Node& node) {
  if (!node.IsScalar()) return Curve(ReadTimedKeys<Key>(node, ReadKey));
  if (node.IsNumber()) return Curve(node.Float());
  return Curve({{0, 0}, {1, 1, LoadValue<Ease>(node)}});
}

void Curve::FindSlopes(Ends ends) {
  m_slopes.assign(m_keys.size(), 0);
  std::vector<float> lines;
  for (std::size_t i = 1; i < m_keys.size(); ++i) {
    const float span = m_keys[i].time - m_keys[i - 1].time;
    lines.push_back(span > 0 ? (m_keys[i].value - m_keys[i - 1].value) / span : 0);
  }
  if (lines.empty()) return;
  for (std::size_t i = 1; i < lines.size(); ++i) m_slopes[i] = SlopeBetween(lines[i - 1], lines[i]);

  if (ends == Ends::Resting) return;
  if (ends == Ends::Looping || lines.size() == 1) {
    m_slopes.front() = m_slopes.back() = SlopeBetween(lines.back(), lines.front());
  } else {
    m_slopes.front() = FreeSlope(lines.front(), m_slopes[1]);
    m_slopes.back() = FreeSlope(lines.back(), m_slopes[lines.size() - 1]);
  }
}

float Curve::Evaluate(float time) const {
  if (m_keys.empty()) return 0;
  const std::size_t next = NextKey(m_keys, time);
  if (next == 0) return m_keys.front().value;
  if (next == m_keys.size()) return m_keys.back().value;

  const Key& from = m_keys[next - 1];
  const Key& to = m_keys[next];
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  if (to.ease) return LerpUnclamped(from.value, to.value, Eased(*to.ease, t));
  const float bend = t * (1 - t) * span * ((1 - t) * m_slopes[next - 1] - t * m_slopes[next]);
  return LerpUnclamped(from.value, to.value, t * t * (3 - 2 * t)) + bend;
}

}  // namespace engine
