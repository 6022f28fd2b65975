#pragma once

#include <stdexcept>

namespace engine {

/// A reader's refusal of bytes that are damaged, hostile or not what was asked for.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
