#pragma once

#include <algorithm>
#include <vector>

#include "engine/assets/node.h"

namespace engine {

/// Reads the keys of a curve or gradient with makeKey(time, value): a map by time, or a list spread from 0 to 1.
template <class Key, class KeyMaker>
std::vector<Key> ReadTimedKeys(const Node& node, const KeyMaker& makeKey) {
  std::vector<Key> keys;
  if (node.IsMap()) {
    for (const Node& entry : node.Entries()) {
      const Node time(entry.Key());
      if (!time.IsNumber()) entry.Fail("a key's time must be a number");
      if (!keys.empty() && time.Float() <= keys.back().time) entry.Fail("the keys' times must rise");
      keys.push_back(makeKey(time.Float(), entry));
    }
  } else {
    const float gaps = std::max(static_cast<float>(node.Items().size()) - 1, 1.0f);
    for (const Node& item : node.Items()) keys.push_back(makeKey(static_cast<float>(keys.size()) / gaps, item));
  }
  return keys;
}

/// The index of the first key after this time.
template <class Key>
std::size_t NextKey(const std::vector<Key>& keys, float time) {
  return std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
}

}  // namespace engine
