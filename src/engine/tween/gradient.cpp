/*
 * Blends colours between keys sorted by time; keys at equal times keep their order, which makes a
 * sudden change.
 */
#include "engine/tween/gradient.h"

#include "engine/assets/fields.h"
#include "engine/tween/timed_keys.h"

namespace engine {

Gradient::Gradient(std::vector<Key> keys) : m_keys(std::move(keys)) {
  std::ranges::stable_sort(m_keys, {}, &Key::time);
}

Gradient Gradient::FromNode(const Node& node) {
  const auto readKey = [](float time, const Node& color) { return Key{time, LoadValue<Color>(color)}; };
  return Gradient(node.IsScalar() ? std::vector{readKey(0, node)} : ReadTimedKeys<Key>(node, readKey));
}

Color Gradient::Evaluate(float time) const {
  if (m_keys.empty()) return WHITE;
  const std::size_t next = NextKey(m_keys, time);
  // Before the first key next is 0, and past the last it is the size. Either way both references
  // name the same end key.
  const Key& from = m_keys[next == 0 ? 0 : next - 1];
  const Key& to = m_keys[std::min(next, m_keys.size() - 1)];
  return Lerp(from.color, to.color, InverseLerp(from.time, to.time, time));
}

}  // namespace engine
