#pragma once

// Kept as part of the game's named set, though nothing includes this header.

#include <string>
#include <utility>

namespace commonui {

/// A note for the configuration tools on a field of a record: the prefix of its Chinese name. Play never reads it.
struct PrefixAttribute {
  explicit PrefixAttribute(std::string cnPrefix) : cnPrefix(std::move(cnPrefix)) {}

  std::string cnPrefix;
};

}  // namespace commonui
